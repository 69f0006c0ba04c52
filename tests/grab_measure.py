# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures a window grab that grim wrote as a binary PPM (grim -t ppm):
    grab_measure.py size IMAGE                    width and height in pixels
    grab_measure.py colours IMAGE                 how many distinct colours it has
    grab_measure.py count IMAGE RED GREEN BLUE    how many pixels are of exactly that colour
    grab_measure.py edge IMAGE SCALE X Y W H      the mean width of a letter's edge, in pixels
    grab_measure.py crop IMAGE SCALE X Y W H OUT  the rectangle's pixels into the PPM file OUT
X Y W H are in logical pixels, the output's for crop, the window's for edge; SCALE turns them
into the grab's."""

import sys


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    # The header is "P6", width, height and the largest value, each followed by one blank; grim
    # writes no comments.
    fields, position = [], 0
    while len(fields) < 4:
        while data[position : position + 1].isspace():
            position += 1
        start = position
        while not data[position : position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1 : position + 1 + 3 * width * height]
    if len(pixels) != 3 * width * height:
        raise ValueError(f"{path}: truncated")
    return width, height, pixels


def colours(width, height, pixels):
    return len({pixels[i : i + 3] for i in range(0, 3 * width * height, 3)})


def count(width, height, pixels, colour):
    wanted = bytes(colour)
    return sum(1 for i in range(0, 3 * width * height, 3) if pixels[i : i + 3] == wanted)


# A letter drawn on black, read row by row. Its brightness is its brightest channel, so that
# each letter is measured alike whatever colour the flicker gave it. A row falls into strokes:
# runs of pixels brighter than the background's DARK. A stroke's edges are the pixels at its two
# ends that stay below FULL of the stroke's own peak: the anti-aliased pixels between the black
# and the letter's colour. A letter drawn at the grab's resolution keeps about one such pixel an
# edge at any scale; one drawn at half of it and enlarged has each of them twice over (or more,
# smoothed). Strokes peaking below BRIGHT are skipped: a letter the flicker painted almost black
# has no edge worth the name.
DARK, FULL, BRIGHT = 40, 0.8, 120


def edge_width(width, height, pixels, scale, x, y, w, h):
    left, top = round(x * scale), round(y * scale)
    right, bottom = min(width, round((x + w) * scale)), min(height, round((y + h) * scale))
    soft = edges = 0
    for row in range(top, bottom):
        line = [max(pixels[3 * (row * width + col) : 3 * (row * width + col) + 3])
                for col in range(left, right)]
        col = 0
        while col < len(line):
            if line[col] < DARK:
                col += 1
                continue
            end = col
            while end < len(line) and line[end] >= DARK:
                end += 1
            stroke = line[col:end]
            if max(stroke) >= BRIGHT:
                full = [i for i, value in enumerate(stroke) if value >= FULL * max(stroke)]
                # A stroke cut by the measured band's sides has no edge there.
                if col > 0:
                    soft += full[0]
                    edges += 1
                if end < len(line):
                    soft += len(stroke) - 1 - full[-1]
                    edges += 1
            col = end
    if edges == 0:
        raise ValueError("no letter edge in the measured band")
    return soft / edges


def main(arguments):
    command, path = arguments[0], arguments[1]
    width, height, pixels = read_ppm(path)
    if command == "size":
        print(width, height)
    elif command == "colours":
        print(colours(width, height, pixels))
    elif command == "count":
        print(count(width, height, pixels, [int(value) for value in arguments[2:5]]))
    elif command == "crop":
        scale, x, y, w, h = float(arguments[2]), *map(int, arguments[3:7])
        left, top, w, h = (round(value * scale) for value in (x, y, w, h))
        if left < 0 or top < 0 or left + w > width or top + h > height:
            raise SystemExit(f"{path}: the rectangle is not all on the output")
        rows = (pixels[3 * ((top + row) * width + left) : 3 * ((top + row) * width + left + w)]
                for row in range(h))
        with open(arguments[7], "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (w, h) + b"".join(rows))
    elif command == "edge":
        scale, x, y, w, h = float(arguments[2]), *map(int, arguments[3:7])
        print(f"{edge_width(width, height, pixels, scale, x, y, w, h):.2f}")
    else:
        raise SystemExit(f"unknown command {command}")


main(sys.argv[1:])
