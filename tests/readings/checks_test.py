#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the texts' wording catch what they are for, on small texts written here."""

import datetime
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from pairs import day_ranges
from repeat_check import phrases
from texts import Section, require_dictionary, stems, words

HERE = Path(__file__).resolve().parent


def shared_phrases(first, second):
    table = stems(words(first + " " + second))
    a = phrases(Section("@A", ["Заголовок", "", first]), table)
    b = phrases(Section("@B", ["Заголовок", "", second]), table)
    return sorted(a[key] for key in a.keys() & b.keys())


class Phrases(unittest.TestCase):
    def test_the_same_words_in_other_forms_and_order_are_one_phrase(self):
        cases = [
            ("У него тонкий вкус.", "Её отличает тонким вкусом.", ["тонкий вкус"]),
            ("На него можно положиться.", "Положиться на неё можно всегда.",
             ["можно положиться"]),
            ("В любви он нежен и верен.", "В любви она нежна.", ["любви нежен"]),
            ("Лучше всего работа с детьми.", "Ей удаётся работа с детьми.",
             ["работа детьми"]),
            ("В любви он горяч и внимателен.", "В любви она внимательна.",
             ["любви внимателен"]),
        ]
        for first, second, expected in cases:
            with self.subTest(first=first, second=second):
                self.assertEqual(shared_phrases(first, second), expected)

    def test_words_apart_or_in_two_sentences_make_no_phrase(self):
        cases = [
            ("Вкус у него тонкий, а слух острый.", "Тонкий лёд, снег и вкус ягод."),
            ("Он любит вкус. Тонкий знаток.", "Тонкий вкус."),
            ("Решение простое.", "Простое блюдо."),
        ]
        for first, second in cases:
            with self.subTest(first=first, second=second):
                self.assertEqual(shared_phrases(first, second), [])

    def test_the_title_and_a_system_s_fixed_line_are_not_compared(self):
        lines = ["Крыса: годы 1924, 1936", "", "Крыса.",
                 "Китайский Новый год — между 21 января и 20 февраля. Родились раньше? "
                 "Ваш знак — Свинья."]
        found = phrases(Section("@G1", lines), stems(words(" ".join(lines))))
        self.assertEqual(found, {})


class Spelling(unittest.TestCase):
    def run_check(self, text, word_list):
        with tempfile.TemporaryDirectory() as folder:
            texts = Path(folder) / "texts.txt"
            texts.write_text(f"@L1\nПросинец (январь)\n\n{text}\n", encoding="utf-8")
            listed = Path(folder) / "words.txt"
            listed.write_text("# forms\n" + "\n".join(word_list) + "\n", encoding="utf-8")
            result = subprocess.run(
                [sys.executable, str(HERE / "spelling_check.py"), str(listed), str(texts)],
                capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_a_word_no_dictionary_knows_is_named_with_its_section(self):
        status, output = self.run_check("Мороз крепчает, а дни прибовляют.", ["Просинец"])
        self.assertEqual(status, 1)
        self.assertIn("@L1: «прибовляют» is in no dictionary", output)

    def test_the_word_list_vouches_for_what_hunspell_lacks_and_nothing_more(self):
        self.assertEqual(self.run_check("Мороз крепчает.", ["Просинец"])[0], 0)
        status, output = self.run_check("Мороз крепчает.", ["Просинец", "Березозол"])
        self.assertEqual(status, 1)
        self.assertIn("«Березозол» is used by no text", output)


class Template(unittest.TestCase):
    def test_a_turn_in_more_than_a_quarter_of_the_sections_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            texts = Path(folder) / "texts.txt"
            readings = ["В любви верен.", "В любви горяч.", "Весел и прям.", "Тих и добр."]
            texts.write_text("".join(f"@Z{n}\nЦветок {n}\n\n{text}\n"
                                     for n, text in enumerate(readings, 1)), encoding="utf-8")
            result = subprocess.run(
                [sys.executable, str(HERE / "template_check.py"), str(texts)],
                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("«в любви» in 2 of 4 sections (at most 1): @Z1 @Z2", result.stdout)


class PairsSheet(unittest.TestCase):
    def test_days_a_pair_covers_run_across_month_ends_and_break_at_gaps(self):
        def days(*pairs):
            return [datetime.date(2000, month, day) for day, month in pairs]

        cases = [
            (days((23, 11), (30, 11), (24, 11), (2, 12), (1, 12)),
             "23.11–24.11, 30.11–02.12"),
            (days((28, 2), (29, 2), (1, 3)), "28.02–01.03"),
            (days((5, 1)), "05.01"),
        ]
        for shown, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(day_ranges(shown), expected)


if __name__ == "__main__":
    require_dictionary()
    unittest.main()
