#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on any word of the horoscope texts that neither hunspell's Russian dictionary nor the
project's word list knows, and on any word of that list the texts no longer use.

Usage: spelling_check.py WORD_LIST TEXT...

The word list holds what no general dictionary has: the old Slavic month names in the forms the
texts use them, feast and proper names, and the odd real word it lacks. One word a line; lines starting with # are comments.
"""

import sys

from texts import hunspell, require_dictionary, read_sections, words


def read_word_list(path):
    with open(path, encoding="utf-8") as source:
        return {line.strip() for line in source
                if line.strip() and not line.lstrip().startswith("#")}


def main(word_list_path, *texts):
    # hunspell judges the parts of a hyphenated word apart, and so does this check.
    where = {}
    for key, section in read_sections(texts).items():
        for line in section.lines:
            for word in words(line):
                for part in word.split("-"):
                    where.setdefault(part, key)

    listed = read_word_list(word_list_path)
    unknown = set(hunspell("-l", sorted(set(where) - listed)).split())
    for word in sorted(unknown, key=lambda word: (where[word], word)):
        print(f"{where[word]}: «{word}» is in no dictionary")
    unused = sorted(listed - set(where))
    for word in unused:
        print(f"{word_list_path}: «{word}» is used by no text")

    if unknown or unused:
        return 1
    print(f"{len(where)} distinct words, all known")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    require_dictionary()
    sys.exit(main(*sys.argv[1:]))
