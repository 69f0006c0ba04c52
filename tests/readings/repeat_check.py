#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when two readings that one date shows side by side share a phrase.

Usage: repeat_check.py ZODRA_PACK ZODRA_READ TEXT...

The texts are packed into a data file of their own and every calendar day is asked of
zodra-read, so the sections compared are exactly the ones the program puts into the panes
of one results window. The Chinese reading depends on the year alone, so each Chinese section
is compared with every section of the other systems.

A phrase is two content words of one sentence that stand together or with one other content
word between them (function words do not count, nor does the order), compared by their
dictionary forms: "тонкий вкус" and "тонким вкусом", "держит слово" and "слово держать",
"в любви горяч и внимателен" and "в любви внимателен" share a phrase.
"""

import datetime
import itertools
import json
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

from texts import require_dictionary, read_sections, stems, words

# Words that carry no point of their own: pronouns, prepositions, conjunctions, particles,
# and the verbs and adverbs that only hold a sentence together. hunspell-ru leaves most
# pronouns as they stand, so their forms are listed too; ё is written е.
FUNCTION_WORDS = set(
    """
    я меня мне мной ты тебя тебе тобой он его ему им нем него нему ним она ее ей ею нее ней
    оно мы нас нам нами вы вас вам вами они их ими них себя себе собой
    свой своя свое свои своего своей своему своим своем свою своих своими
    сам сама само сами самого самой самому самим самом саму самих самими
    этот эта это эти этого этой этому этим этом эту этих этими
    тот та то те того той тому тем том ту тех теми
    такой такая такое такие такого такому таким таком такую таких такими
    весь вся все всего всей всему всем всем всю всех всеми
    какой который кто кого кому кем ком что чего чему чем чей
    в во на с со к ко о об обо от до по за из изо у для без при про над под перед через
    между среди сквозь ради кроме вместо около возле вокруг после
    и а но или либо да нет ни не чтобы как будто словно если когда хотя пока
    потому поэтому зато однако тоже также ли же бы ведь вот лишь только даже уже еще
    так там тут здесь где куда откуда тогда затем порой иногда нередко часто всегда никогда давно
    быть есть мочь стать становиться очень почти совсем
    """.split()
)


# Sentences end at these; a phrase never spans two sentences.
SENTENCE_END = re.compile(r"[.!?…;]")

# What must repeat: lines a system's sections share by design, which are not compared.
FIXED_LINES = [
    # Every Chinese reading closes on when the eastern year begins, naming the sign before.
    re.compile(r"^Китайский Новый год"),
]


def content_words(sentence, table):
    def is_function_word(word):
        word = word.lower()
        return word.replace("ё", "е") in FUNCTION_WORDS or table[word] & FUNCTION_WORDS

    return [word for word in words(sentence) if not is_function_word(word)]


def phrases(section, table):
    """Each phrase of a section, by its key, with the words that make it up there."""
    found = {}
    # The title holds the section's name and range in a form every title of its file shares.
    for line in section.lines[1:]:
        if any(fixed.match(line) for fixed in FIXED_LINES):
            continue
        for sentence in SENTENCE_END.split(line):
            content = content_words(sentence, table)
            for index, first in enumerate(content):
                for second in content[index + 1:index + 3]:
                    for a, b in itertools.product(table[first.lower()], table[second.lower()]):
                        found.setdefault(frozenset((a, b)), f"{first} {second}")
    return found


def shown_sections(zodra_read, folder, day, month, year):
    result = subprocess.run(
        [zodra_read, f"{day:02d}", f"{month:02d}", str(year), "--json"],
        cwd=folder, capture_output=True, text=True, check=True,
    )
    return json.loads(result.stdout)["panes"]


def shown_days(zodra_pack, zodra_read, texts, sections):
    """What the results window shows for the texts: the Chinese sections, which depend on the
    year alone, and for every day of a leap year (so 29 February too) the keys of the other
    four panes, in pane order."""
    by_lines = {tuple(section.lines): key for key, section in sections.items()}

    def key_of(pane, when):
        # The Chinese, Slavic and Numerology panes open with a heading of the program's own.
        for start in (0, 1):
            key = by_lines.get(tuple(pane[start:]))
            if key:
                return key
        sys.exit(f"{when}: a pane shows a text that is no section of the texts: {pane[:2]}")

    days = []
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([zodra_pack, "-o", str(Path(folder) / "Zodra.dat"), *texts], check=True)
        chinese = sorted({key_of(shown_sections(zodra_read, folder, 1, 1, year)[1], year)
                          for year in range(1924, 1936)})
        day = datetime.date(2000, 1, 1)
        while day.year == 2000:
            panes = shown_sections(zodra_read, folder, day.day, day.month, day.year)
            days.append((day, [key_of(pane, day.strftime("%d.%m"))
                               for index, pane in enumerate(panes) if index != 1]))
            day += datetime.timedelta(days=1)
    return chinese, days


def pairs_to_compare(zodra_pack, zodra_read, texts, sections):
    """Each pair of sections that can stand in one results window, with a date that shows them."""
    chinese, days = shown_days(zodra_pack, zodra_read, texts, sections)
    pairs = {}
    for day, shown in days:
        when = day.strftime("%d.%m")
        for a, b in itertools.combinations(shown, 2):
            pairs.setdefault((a, b), when)
        for a, b in itertools.product(chinese, shown):
            pairs.setdefault((a, b), f"{when} of any year")
    return pairs


def main(zodra_pack, zodra_read, *texts):
    sections = read_sections(texts)
    table = stems(word for section in sections.values() for line in section.lines
                  for word in words(line))
    found = {key: phrases(section, table) for key, section in sections.items()}
    pairs = pairs_to_compare(str(Path(zodra_pack).resolve()), str(Path(zodra_read).resolve()),
                             texts, sections)

    repeats = defaultdict(list)
    for (a, b), when in sorted(pairs.items()):
        for phrase in sorted(found[a].keys() & found[b].keys(), key=sorted):
            shared = f"«{found[a][phrase]}» / «{found[b][phrase]}»"
            if shared not in repeats[(a, b)]:
                repeats[(a, b)].append(shared)
    for (a, b), shared in repeats.items():
        print(f"{a} and {b} ({pairs[(a, b)]}) share {', '.join(shared)}")
    if repeats:
        print(f"{len(repeats)} pair(s) of readings shown together repeat a phrase")
        return 1
    print(f"{len(pairs)} pairs of readings shown together share no phrase")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    require_dictionary()
    sys.exit(main(*sys.argv[1:]))
