// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/section_keys.h"

#include "engine/text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zodra {

namespace {

struct MonthDays {
    std::string_view month;
    std::string_view days;
};

// A sign that spans the end of one month and the start of the next; a period inside one month
// leaves the second part empty.
struct DayMonthRow {
    MonthDays first;
    MonthDays second {};
};

// A table's rows stand in the order of their sections: the n-th row finds section n, whose key
// is noted at the row's start.

// clang-format off
constexpr DayMonthRow kEuropean[] = {
    /* @S1  */ { { "03", "21*22*23*24*25*26*27*28*29*30*31" }, { "04", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20" } },
    /* @S2  */ { { "04", "21*22*23*24*25*26*27*28*29*30" },    { "05", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21" } },
    /* @S3  */ { { "05", "22*23*24*25*26*27*28*29*30*31" },    { "06", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21" } },
    /* @S4  */ { { "06", "22*23*24*25*26*27*28*29*30" },       { "07", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21*22" } },
    /* @S5  */ { { "07", "23*24*25*26*27*28*29*30*31" },       { "08", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21*22*23" } },
    /* @S6  */ { { "08", "24*25*26*27*28*29*30*31" },          { "09", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21*22*23" } },
    /* @S7  */ { { "09", "24*25*26*27*28*29*30" },             { "10", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21*22*23" } },
    /* @S8  */ { { "10", "24*25*26*27*28*29*30*31" },          { "11", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21*22" } },
    /* @S9  */ { { "11", "23*24*25*26*27*28*29*30" },          { "12", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20*21" } },
    /* @S10 */ { { "12", "22*23*24*25*26*27*28*29*30*31" },    { "01", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20" } },
    /* @S11 */ { { "01", "21*22*23*24*25*26*27*28*29*30*31" }, { "02", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18" } },
    /* @S12 */ { { "02", "19*20*21*22*23*24*25*26*27*28*29" }, { "03", "01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16*17*18*19*20" } },
};

// Only 1920 to 2015 are classified, in the order of the cycle that starts with the Rat of 1924.
constexpr std::string_view kChinese[] = {
    /* @G1  */ "1924*1936*1948*1960*1972*1984*1996*2008",
    /* @G2  */ "1925*1937*1949*1961*1973*1985*1997*2009",
    /* @G3  */ "1926*1938*1950*1962*1974*1986*1998*2010",
    /* @G4  */ "1927*1939*1951*1963*1975*1987*1999*2011",
    /* @G5  */ "1928*1940*1952*1964*1976*1988*2000*2012",
    /* @G6  */ "1929*1941*1953*1965*1977*1989*2001*2013",
    /* @G7  */ "1930*1942*1954*1966*1978*1990*2002*2014",
    /* @G8  */ "1931*1943*1955*1967*1979*1991*2003*2015",
    /* @G9  */ "1920*1932*1944*1956*1968*1980*1992*2004",
    /* @G10 */ "1921*1933*1945*1957*1969*1981*1993*2005",
    /* @G11 */ "1922*1934*1946*1958*1970*1982*1994*2006",
    /* @G12 */ "1923*1935*1947*1959*1971*1983*1995*2007",
};

// 20 February is given to "@Z5", as the middle period of January, March and April runs
// 11 to 20; without it the day would belong to no flower.
constexpr DayMonthRow kFloral[] = {
    /* @Z1  */ { { "01", "01*02*03*04*05*06*07*08*09*10" } },
    /* @Z2  */ { { "01", "11*12*13*14*15*16*17*18*19*20" } },
    /* @Z3  */ { { "01", "21*22*23*24*25*26*27*28*29*30*31" } },
    /* @Z4  */ { { "02", "01*02*03*04*05*06*07*08*09*10" } },
    /* @Z5  */ { { "02", "11*12*13*14*15*16*17*18*19*20" } },
    /* @Z6  */ { { "02", "21*22*23*24*25*26*27*28*29" } },
    /* @Z7  */ { { "03", "01*02*03*04*05*06*07*08*09*10" } },
    /* @Z8  */ { { "03", "11*12*13*14*15*16*17*18*19*20" } },
    /* @Z9  */ { { "03", "21*22*23*24*25*26*27*28*29*30*31" } },
    /* @Z10 */ { { "04", "01*02*03*04*05*06*07*08*09*10" } },
    /* @Z11 */ { { "04", "11*12*13*14*15*16*17*18*19*20" } },
    /* @Z12 */ { { "04", "21*22*23*24*25*26*27*28*29*30" } },
    /* @Z13 */ { { "05", "01*02*03*04*05*06*07*08*09*10" } },
    /* @Z14 */ { { "05", "11*12*13*14*15*16*17*18*19*20*21" } },
    /* @Z15 */ { { "05", "22*23*24*25*26*27*28*29*30*31" } },
    /* @Z16 */ { { "06", "01*02*03*04*05*06*07*08*09*10*11" } },
    /* @Z17 */ { { "06", "12*13*14*15*16*17*18*19*20*21" } },
    /* @Z18 */ { { "06", "22*23*24*25*26*27*28*29*30" },       { "07", "01" } },
    /* @Z19 */ { { "07", "02*03*04*05*06*07*08*09*10*11*12" } },
    /* @Z20 */ { { "07", "13*14*15*16*17*18*19*20*21*22*23" } },
    /* @Z21 */ { { "07", "24*25*26*27*28*29*30*31" },          { "08", "01*02" } },
    /* @Z22 */ { { "08", "03*04*05*06*07*08*09*10*11*12" } },
    /* @Z23 */ { { "08", "13*14*15*16*17*18*19*20*21*22*23" } },
    /* @Z24 */ { { "08", "24*25*26*27*28*29*30*31" },          { "09", "01*02" } },
    /* @Z25 */ { { "09", "03*04*05*06*07*08*09*10*11" } },
    /* @Z26 */ { { "09", "12*13*14*15*16*17*18*19*20*21*22" } },
    /* @Z27 */ { { "09", "23*24*25*26*27*28*29*30" },          { "10", "01*02*03" } },
    /* @Z28 */ { { "10", "04*05*06*07*08*09*10*11*12*13" } },
    /* @Z29 */ { { "10", "14*15*16*17*18*19*20*21*22*23" } },
    /* @Z30 */ { { "10", "24*25*26*27*28*29*30*31" },          { "11", "01*02" } },
    /* @Z31 */ { { "11", "03*04*05*06*07*08*09*10*11*12" } },
    /* @Z32 */ { { "11", "13*14*15*16*17*18*19*20*21*22" } },
    /* @Z33 */ { { "11", "23*24*25*26*27*28*29*30" },          { "12", "01*02" } },
    /* @Z34 */ { { "12", "03*04*05*06*07*08*09*10*11*12" } },
    /* @Z35 */ { { "12", "13*14*15*16*17*18*19*20*21*22" } },
    /* @Z36 */ { { "12", "23*24*25*26*27*28*29*30*31" } },
};
// clang-format on

bool covers(const MonthDays& part, const BirthDate& date)
{
    return !part.month.empty() && date.month == part.month && listHasToken(part.days, date.day);
}

template <std::size_t N>
std::optional<std::size_t> byDayAndMonth(const DayMonthRow (&table)[N], const BirthDate& date)
{
    for (std::size_t row = 0; row < N; ++row) {
        if (covers(table[row].first, date) || covers(table[row].second, date))
            return row;
    }
    return std::nullopt;
}

constexpr std::size_t tokenCount(std::string_view list)
{
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), '*')) + 1;
}

constexpr std::size_t sectionsOf(HoroscopeSystem system)
{
    return static_cast<std::size_t>(systemRow(system).sections);
}

// Every section a system's table can find is one the systems' table counts, and no more.
static_assert(std::size(kEuropean) == sectionsOf(HoroscopeSystem::European));
static_assert(std::size(kChinese) == sectionsOf(HoroscopeSystem::Chinese));
static_assert(tokenCount(kMonthTokens) == sectionsOf(HoroscopeSystem::Slavic));
static_assert(std::size(kFloral) == sectionsOf(HoroscopeSystem::Floral));
static_assert(tokenCount(kDayTokens) == sectionsOf(HoroscopeSystem::Numerology));

} // namespace

std::optional<std::size_t> europeanSection(const BirthDate& date)
{
    return byDayAndMonth(kEuropean, date);
}

std::optional<std::size_t> chineseSection(const BirthDate& date)
{
    for (std::size_t row = 0; row < std::size(kChinese); ++row) {
        if (listHasToken(kChinese[row], date.year))
            return row;
    }
    return std::nullopt;
}

// The Slavic sign follows the month and the numerology reading the day, one section each, so
// the section is the token's place in its list.
std::optional<std::size_t> slavicSection(const BirthDate& date)
{
    return tokenIndex(kMonthTokens, date.month);
}

std::optional<std::size_t> floralSection(const BirthDate& date)
{
    return byDayAndMonth(kFloral, date);
}

std::optional<std::size_t> numerologySection(const BirthDate& date)
{
    return tokenIndex(kDayTokens, date.day);
}

SectionKeys DeriveSectionKeys(const BirthDate& date)
{
    SectionKeys keys;
    for (const SystemRow& row : kSystemRows) {
        if (const std::optional<std::size_t> section = row.section(date))
            keys[indexOf(row.system)]
                = SectionKey { '@', row.letter } + std::to_string(*section + 1);
    }
    return keys;
}

} // namespace zodra
