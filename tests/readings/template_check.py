#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of horoscope texts falls back into one template: when more than a quarter
of its sections open alike, open with their own name, or use the same stock phrase.

Usage: template_check.py TEXT...
"""

import re
import sys

from texts import read_sections, words

# The turns that once made every reading sound like the one before it.
STOCK_PHRASES = {
    "«Люди этого знака/месяца/дня/числа»": r"\bлюд(и|ям|ей) (этого|этой) (знака|месяца|дня|числа)",
    "«в любви»": r"\bв любви\b",
    "«подходит/подходят»": r"\bподход(ит|ят)\b",
    "«так же» or «как…, так и»": r"\bтак же\b|\bкак\b[^.]*, так и\b",
    "«тоже»": r"\bтоже\b",
    "«зато»": r"\bзато\b",
    "a weak side named as such («слабость», «слабое место», «недостаток», «тень»)":
        r"слабост|слабое место|слабая сторона|слабые стороны|недостат|\bтень\b|\bтени\b",
}


def reading(section):
    """The section's text without its title."""
    return " ".join(line for line in section.lines[1:] if line.strip())


def uses(pattern, text):
    return re.search(pattern, text, re.I) is not None


def opening(text):
    return " ".join(word.lower() for word in words(text)[:2])


def opens_with_own_name(section):
    name = words(section.title)[0].lower()
    first = words(reading(section))[0].lower()
    # The name in any case: "Овен", "Овна"; a short name must match whole.
    return first == name or (len(name) > 4 and first[:len(name) - 1] == name[:-1])


def check(path):
    sections = read_sections([path])
    limit = len(sections) / 4
    faults = []

    def over(what, keys):
        if len(keys) > limit:
            faults.append(f"{path}: {what} in {len(keys)} of {len(sections)} sections "
                          f"(at most {int(limit)}): {' '.join(keys)}")

    for name, pattern in STOCK_PHRASES.items():
        over(name, [key for key, s in sections.items() if uses(pattern, reading(s))])
    over("the reading opens with its own name",
         [key for key, s in sections.items() if opens_with_own_name(s)])
    openings = {}
    for key, section in sections.items():
        openings.setdefault(opening(reading(section)), []).append(key)
    for first_words, keys in openings.items():
        over(f"the opening «{first_words}»", keys)
    return faults


def main(*texts):
    faults = [fault for path in texts for fault in check(path)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(texts)} files, none written to one template")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
