#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the readers' sheet: every pair of European, Slavic and Floral readings that some day
of the year shows side by side, each pair once, with the days it covers and both texts.

Usage: pairs.py ZODRA_PACK ZODRA_READ TEXT... > pairs.md

The phrase check sees only shared words; a contradiction or the same point made in other words
takes a reader, and this sheet puts in front of the reader exactly what one results window
shows together. The Chinese reading depends on the year and the Numerology one on the day of
the month, so they stand beside every section and are read on their own.
"""

import datetime
import itertools
import sys
from pathlib import Path

from repeat_check import shown_days
from texts import read_sections

# The panes compared, by their place among the panes shown_days gives for a day.
COMPARED = 3


def day_ranges(days):
    """The days as runs of consecutive days: "21.03–31.03, 29.02"."""
    runs = []
    for day in sorted(days):
        if runs and day - runs[-1][1] == datetime.timedelta(days=1):
            runs[-1][1] = day
        else:
            runs.append([day, day])
    return ", ".join(first.strftime("%d.%m") if first == last
                     else f"{first.strftime('%d.%m')}–{last.strftime('%d.%m')}"
                     for first, last in runs)


def cell(section):
    """A section as one cell of a Markdown table: its title in bold, then its reading."""
    title, *reading = [line for line in section.lines if line.strip()]
    return f"**{section.key} {title}**<br>" + " ".join(reading).replace("|", "\\|")


def main(zodra_pack, zodra_read, *texts):
    sections = read_sections(texts)
    _, days = shown_days(str(Path(zodra_pack).resolve()), str(Path(zodra_read).resolve()),
                         texts, sections)
    covered = {}
    for day, shown in days:
        for pair in itertools.combinations(shown[:COMPARED], 2):
            covered.setdefault(pair, []).append(day)

    print("# Readings shown side by side\n")
    print(f"{len(covered)} pairs of European, Slavic and Floral readings, each with the days "
          "that show both. Read each pair for contradiction and for the same point, image or "
          "advice made twice.\n")
    for (a, b), on in sorted(covered.items(), key=lambda item: min(item[1])):
        print(f"## {a} × {b}: {day_ranges(on)}\n")
        print("| | |\n| --- | --- |")
        print(f"| {cell(sections[a])} | {cell(sections[b])} |\n")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
