// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_systems.h"

#include <array>
#include <string>

namespace zodra {

// The three trimmed field texts of one request.
struct BirthDate {
    std::string day; // two characters
    std::string month; // two characters
    std::string year; // four characters
};

// "@" + system letter + number without leading zeros, e.g. "@S1" or "@Z36"; empty when the
// date falls outside a system's table, so that no section is shown for it.
using SectionKey = std::string;

using SectionKeys = std::array<SectionKey, kSystemCount>;

// Days and months a request accepts.
inline constexpr const char* kDayTokens = "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*"
                                          "19*20*21*22*23*24*25*26*27*28*29*30*31";
inline constexpr const char* kMonthTokens = "01*02*03*04*05*06*07*08*09*10*11*12";

// Classifies a date whose day and month are among the tokens above and whose year has four
// characters; impossible dates such as 31 February are classified where the tables allow.
SectionKeys DeriveSectionKeys(const BirthDate& date);

} // namespace zodra
