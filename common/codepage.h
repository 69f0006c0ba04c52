// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace zodra {

// The program's texts and the data file's lines are Windows-1251; everything shown on screen or
// printed goes through these two functions.
QString fromWindows1251(std::string_view bytes);

// For text a person typed: a character that Windows-1251 lacks becomes "?", one per character,
// as a Windows program of this kind would have seen it.
std::string toWindows1251(const QString& text);

// For texts we ship: nothing unencodable may slip through, so a missing character is an error.
std::optional<std::string> toWindows1251Exactly(const QString& text);

} // namespace zodra
