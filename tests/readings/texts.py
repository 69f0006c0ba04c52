# SPDX-License-Identifier: GPL-3.0-or-later
"""The horoscope texts as the checks of their wording see them: sections, words and stems."""

import os
import re
import shutil
import subprocess
import sys
from dataclasses import dataclass

# A word is a run of letters; a hyphen joins two runs into one word ("по-настоящему").
WORD = re.compile(r"[А-Яа-яЁёA-Za-z]+(?:-[А-Яа-яЁёA-Za-z]+)*")


@dataclass
class Section:
    key: str
    lines: list  # the title, a blank line and the reading, as the pane shows them

    @property
    def title(self):
        return self.lines[0] if self.lines else ""


def read_sections(paths):
    """Every section of the source texts, by key, in the order of the files."""
    sections = {}
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as source:
            for line in source.read().splitlines():
                if line.startswith("@"):
                    current = Section(line, [])
                    sections[line] = current
                elif current is not None:
                    current.lines.append(line)
    for section in sections.values():
        while section.lines and not section.lines[-1].strip():
            section.lines.pop()
    return sections


# hunspell reads and writes in the locale's character set, and gives no stems in the C locale.
HUNSPELL_ENVIRONMENT = {**os.environ, "LC_ALL": "C.UTF-8"}

# The exit status by which CTest knows a check was skipped, not failed.
SKIPPED = 77


def require_dictionary(dictionary="ru_RU"):
    """Ends the check as skipped where hunspell or its Russian dictionary is missing."""
    if shutil.which("hunspell") is None:
        print("hunspell is missing (./test installs it): the texts were not checked")
        sys.exit(SKIPPED)
    listed = subprocess.run(["hunspell", "-D"], input="", capture_output=True, text=True)
    if not re.search(rf"/{dictionary}$", listed.stderr + listed.stdout, re.M):
        print(f"hunspell has no {dictionary} dictionary (./test installs hunspell-ru): "
              "the texts were not checked")
        sys.exit(SKIPPED)


def words(text):
    return WORD.findall(text)


# hunspell-ru reduces most forms to their dictionary form, but not these irregular ones.
IRREGULAR = {
    "любви": "любовь",
    "любовью": "любовь",
    "детей": "дети",
    "детьми": "дети",
    "людей": "люди",
    "людьми": "люди",
    "людям": "люди",
    "пути": "путь",
    "путей": "путь",
    "путём": "путь",
    "времени": "время",
    "имени": "имя",
}


def hunspell(option, all_words, dictionary="ru_RU"):
    """What hunspell prints for the words, one a line, given to it with the option."""
    return subprocess.run(
        ["hunspell", "-d", dictionary, "-i", "utf-8", option],
        input="\n".join(all_words) + "\n",
        capture_output=True,
        text=True,
        check=True,
        env=HUNSPELL_ENVIRONMENT,
    ).stdout


def stems(all_words):
    """Maps each lower-cased word to the set of its dictionary forms, ё read as е.

    A word hunspell does not know, or splits (it stems the parts of a hyphenated word apart),
    stands for itself."""
    unique = sorted({word.lower() for word in all_words})
    found = {}
    for block in hunspell("-s", unique).split("\n\n"):
        pairs = [line.split() for line in block.splitlines() if line.strip()]
        if len({pair[0] for pair in pairs}) != 1:
            continue
        forms = {pair[1] for pair in pairs if len(pair) == 2}
        if forms:
            found[pairs[0][0]] = forms
    table = {}
    for word in unique:
        forms = {IRREGULAR[word]} if word in IRREGULAR else found.get(word, {word})
        table[word] = {form.replace("ё", "е") for form in forms}
    return table
