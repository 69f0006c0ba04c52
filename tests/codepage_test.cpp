// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/codepage.h"
#include "engine/ansi_text.h"

#include <gtest/gtest.h>

namespace zodra {
namespace {

// Checks conversion between Unicode text and Windows-1251 bytes in both directions. A text encoded
// at compile time is decoded by the run-time converter, and then the lossy and the exact encoders
// are tried on characters the code page lacks.
TEST(CodePage, OurCompiledTextsAgreeWithTheLibraryConverter)
{
    constexpr AnsiText alphabet {
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя 0-9!"
    };
    EXPECT_EQ(fromWindows1251(alphabet),
        QString::fromUtf8(
            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя 0-9!"));
    // One byte per character: 66 letters and 5 others, where UTF-8 would take 137.
    EXPECT_EQ(alphabet.view().size(), 71u);
}

TEST(CodePage, DecodesPunctuationOfTheCodePage)
{
    EXPECT_EQ(fromWindows1251("\x96\x97\xab\xbb\x85"), QString::fromUtf8("–—«»…"));
}

TEST(CodePage, TypedCharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(toWindows1251(QString::fromUtf8("Ая")), "\xc0\xff");
    // The emoji is two UTF-16 units in a QString, yet it gives one question mark.
    EXPECT_EQ(toWindows1251(QString::fromUtf8("1中😀5")), "1??5");
    EXPECT_EQ(toWindows1251(QString::fromUtf8("€")), "\x88");
}

TEST(CodePage, ExactConversionRefusesWhatTheCodePageLacks)
{
    EXPECT_EQ(toWindows1251Exactly(QString::fromUtf8("Лев – знак")),
        "\xcb\xe5\xe2 \x96 \xe7\xed\xe0\xea");
    EXPECT_FALSE(toWindows1251Exactly(QString::fromUtf8("Лев 中")));
    // The refusal must not stick to the shared converter.
    EXPECT_TRUE(toWindows1251Exactly(QString::fromUtf8("Лев")));
}

} // namespace
} // namespace zodra
