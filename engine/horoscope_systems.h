// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ansi_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zodra {

// The five horoscope systems, in one table: all the program knows of each, from the keys of its
// sections to the places its title's letters flicker at. The engine, the results window and the
// main window's marquee all read it, so that another system would be another row, with its
// texts and its section finder.

enum class HoroscopeSystem { European, Chinese, Slavic, Floral, Numerology };

// The systems' names, as the results window titles its panes and the reader heads its output.
inline constexpr AnsiText kEuropeanTitle { "Европейский" };
inline constexpr AnsiText kChineseTitle { "Китайский" };
inline constexpr AnsiText kSlavicTitle { "Славянский" };
inline constexpr AnsiText kFloralTitle { "Цветочный" };
inline constexpr AnsiText kNumerologyTitle { "Нумерология" };
// The marquee names numerology as an adjective, like the others.
inline constexpr AnsiText kNumerologyMarqueeName { "Нумерологический" };

// The headings put before a section in its pane.
inline constexpr AnsiText kYearHeading { "Ваш год рождения" };
inline constexpr AnsiText kMonthHeading { "Ваш месяц рождения" };
inline constexpr AnsiText kDayHeading { "Ваш день рождения" };

struct BirthDate;

// Which of a system's sections a date falls in, counted from 0 in the order of their keys, or
// none when the date lies outside the system's tables. Defined with the tables, in
// section_keys.cpp.
using SectionFinder = std::optional<std::size_t> (*)(const BirthDate& date);
std::optional<std::size_t> europeanSection(const BirthDate& date);
std::optional<std::size_t> chineseSection(const BirthDate& date);
std::optional<std::size_t> slavicSection(const BirthDate& date);
std::optional<std::size_t> floralSection(const BirthDate& date);
std::optional<std::size_t> numerologySection(const BirthDate& date);

// Room for the letters of the longest titles, "Европейский" and "Нумерология".
inline constexpr std::size_t kMaxTitleLetters = 11;

// Where the results window draws a system's title, in window pixels: the whole title at (x, y),
// and each of its letters at letterX, on the same line, when the titles flicker. The places run
// 15 pixels apart, but for the Chinese title's last letter (335) and the Floral title's first
// (605); a place of 0 is no letter.
struct TitlePlace {
    int x;
    int y;
    std::array<int, kMaxTitleLetters> letterX;
};

struct SystemRow {
    HoroscopeSystem system;
    // The keys of its sections are "@", this letter and the section's number from 1: "@S1".
    char letter;
    int sections;
    SectionFinder section;
    // In Windows-1251, as the data file.
    std::string_view title;
    // Put before its section in its pane; empty for none.
    std::string_view heading;
    // The results window's pane that shows it, by name.
    const char* pane;
    TitlePlace titlePlace;
    // In the main window's marquee, the names follow each other in the table's order, each after
    // so many blanks.
    int marqueeBlanks;
    std::string_view marqueeName;
};

inline constexpr SystemRow kSystemRows[] = {
    {
        .system = HoroscopeSystem::European,
        .letter = 'S',
        .sections = 12,
        .section = europeanSection,
        .title = kEuropeanTitle,
        .heading = {},
        .pane = "Memo1",
        .titlePlace = { 10, 140, { 10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160 } },
        .marqueeBlanks = 0,
        .marqueeName = kEuropeanTitle,
    },
    {
        .system = HoroscopeSystem::Chinese,
        .letter = 'G',
        .sections = 12,
        .section = chineseSection,
        .title = kChineseTitle,
        .heading = kYearHeading,
        .pane = "Memo2",
        .titlePlace = { 210, 5, { 210, 225, 240, 255, 270, 285, 300, 315, 335 } },
        .marqueeBlanks = 2,
        .marqueeName = kChineseTitle,
    },
    {
        .system = HoroscopeSystem::Slavic,
        .letter = 'L',
        .sections = 12,
        .section = slavicSection,
        .title = kSlavicTitle,
        .heading = kMonthHeading,
        .pane = "Memo3",
        .titlePlace = { 410, 140, { 410, 425, 440, 455, 470, 485, 500, 515, 530, 545 } },
        .marqueeBlanks = 1,
        .marqueeName = kSlavicTitle,
    },
    {
        .system = HoroscopeSystem::Floral,
        .letter = 'Z',
        .sections = 36,
        .section = floralSection,
        .title = kFloralTitle,
        .heading = {},
        .pane = "Memo4",
        .titlePlace = { 610, 5, { 605, 625, 640, 655, 670, 685, 700, 715, 730 } },
        .marqueeBlanks = 1,
        .marqueeName = kFloralTitle,
    },
    {
        .system = HoroscopeSystem::Numerology,
        .letter = 'N',
        .sections = 31,
        .section = numerologySection,
        .title = kNumerologyTitle,
        .heading = kDayHeading,
        .pane = "Memo5",
        .titlePlace = { 330, 490, { 330, 345, 360, 375, 390, 405, 420, 435, 450, 465, 480 } },
        .marqueeBlanks = 1,
        .marqueeName = kNumerologyMarqueeName,
    },
};

inline constexpr std::size_t kSystemCount = std::size(kSystemRows);

constexpr std::size_t indexOf(HoroscopeSystem system)
{
    return static_cast<std::size_t>(system);
}

// The systems, always handled in the table's order.
inline constexpr std::array<HoroscopeSystem, kSystemCount> kSystems = [] {
    std::array<HoroscopeSystem, kSystemCount> systems {};
    for (std::size_t i = 0; i < kSystemCount; ++i)
        systems[i] = kSystemRows[i].system;
    return systems;
}();

constexpr const SystemRow& systemRow(HoroscopeSystem system)
{
    return kSystemRows[indexOf(system)];
}

constexpr std::string_view systemTitle(HoroscopeSystem system)
{
    return systemRow(system).title;
}

// The heading put before a system's section, empty for systems without one.
constexpr std::string_view paneHeading(HoroscopeSystem system)
{
    return systemRow(system).heading;
}

// Each system's row stands at the system's place, and each letter of its title has a place to
// flicker at, one each.
constexpr bool rowsFitTheirSystems()
{
    for (std::size_t i = 0; i < kSystemCount; ++i) {
        const SystemRow& row = kSystemRows[i];
        if (indexOf(row.system) != i || row.title.size() > kMaxTitleLetters)
            return false;
        std::size_t places = 0;
        while (places < kMaxTitleLetters && row.titlePlace.letterX[places] != 0)
            ++places;
        if (places != row.title.size())
            return false;
    }
    return true;
}
static_assert(rowsFitTheirSystems());

} // namespace zodra
