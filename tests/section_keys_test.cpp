// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/section_keys.h"
#include "support/numbered.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zodra {
namespace {

// Checks DeriveSectionKeys, which turns the day, month and year texts of a birth date into five
// keys, one for each horoscope system. A table of named dates compares all five keys at once,
// mostly at the borders between signs or periods and for dates or years that have no key. The
// tests after it take one system at a time, picking its key with indexOf, and run through whole
// ranges of days, months or years, so that a gap or a shifted border between the named dates shows
// too.
struct KeysCase {
    const char* name;
    friend void PrintTo(const KeysCase& value, std::ostream* out) { *out << value.name; }
    BirthDate date;
    SectionKeys keys;
};

// Holds no state of its own. The instantiation's prefix puts the table's tests in a suite called
// Cases/Keys, so the plain tests named Keys further down don't clash with this fixture.
class Keys : public ::testing::TestWithParam<KeysCase> { };

TEST_P(Keys, AreDerivedFromTheTables)
{
    EXPECT_EQ(DeriveSectionKeys(GetParam().date), GetParam().keys);
}

// The keys fail independently: 31 February leaves the sign and the flower empty but still gives
// @L2 and @N31, and the year 1919 empties only the @G key. Each case's name becomes part of its
// test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Keys,
    ::testing::Values(
        KeysCase { "typical", { "15", "08", "1985" }, { "@S5", "@G2", "@L8", "@Z23", "@N15" } },
        KeysCase { "aries_starts", { "21", "03", "1985" }, { "@S1", "@G2", "@L3", "@Z9", "@N21" } },
        KeysCase { "pisces_ends", { "20", "03", "1985" }, { "@S12", "@G2", "@L3", "@Z8", "@N20" } },
        KeysCase {
            "capricorn_ends", { "20", "01", "1985" }, { "@S10", "@G2", "@L1", "@Z2", "@N20" } },
        KeysCase {
            "aquarius_starts", { "21", "01", "1985" }, { "@S11", "@G2", "@L1", "@Z3", "@N21" } },
        KeysCase {
            "end_of_january", { "30", "01", "1985" }, { "@S11", "@G2", "@L1", "@Z3", "@N30" } },
        KeysCase {
            "end_of_august", { "30", "08", "1985" }, { "@S6", "@G2", "@L8", "@Z24", "@N30" } },
        KeysCase {
            "end_of_october", { "30", "10", "1985" }, { "@S8", "@G2", "@L10", "@Z30", "@N30" } },
        KeysCase { "leap_day", { "29", "02", "1984" }, { "@S12", "@G1", "@L2", "@Z6", "@N29" } },
        KeysCase { "twentieth_of_february", { "20", "02", "1984" },
            { "@S12", "@G1", "@L2", "@Z5", "@N20" } },
        KeysCase {
            "thirtieth_of_february", { "30", "02", "1984" }, { "", "@G1", "@L2", "", "@N30" } },
        KeysCase {
            "thirty_first_of_february", { "31", "02", "1980" }, { "", "@G9", "@L2", "", "@N31" } },
        KeysCase {
            "thirty_first_of_april", { "31", "04", "1980" }, { "", "@G9", "@L4", "", "@N31" } },
        KeysCase {
            "thirty_first_of_june", { "31", "06", "1980" }, { "", "@G9", "@L6", "", "@N31" } },
        KeysCase {
            "thirty_first_of_september", { "31", "09", "1980" }, { "", "@G9", "@L9", "", "@N31" } },
        KeysCase {
            "thirty_first_of_november", { "31", "11", "1980" }, { "", "@G9", "@L11", "", "@N31" } },
        KeysCase {
            "first_of_july", { "01", "07", "2000" }, { "@S4", "@G5", "@L7", "@Z18", "@N1" } },
        KeysCase {
            "second_of_july", { "02", "07", "2000" }, { "@S4", "@G5", "@L7", "@Z19", "@N2" } },
        KeysCase {
            "second_of_august", { "02", "08", "2000" }, { "@S5", "@G5", "@L8", "@Z21", "@N2" } },
        KeysCase {
            "third_of_october", { "03", "10", "2000" }, { "@S7", "@G5", "@L10", "@Z27", "@N3" } },
        KeysCase { "last_day_of_the_year", { "31", "12", "2000" },
            { "@S10", "@G5", "@L12", "@Z36", "@N31" } },
        KeysCase {
            "year_before_the_table", { "15", "08", "1919" }, { "@S5", "", "@L8", "@Z23", "@N15" } },
        KeysCase {
            "year_after_the_table", { "15", "08", "2016" }, { "@S5", "", "@L8", "@Z23", "@N15" } },
        KeysCase {
            "year_of_letters", { "15", "08", "abcd" }, { "@S5", "", "@L8", "@Z23", "@N15" } },
        KeysCase { "first_year", { "15", "08", "1920" }, { "@S5", "@G9", "@L8", "@Z23", "@N15" } },
        KeysCase { "last_year", { "15", "08", "2015" }, { "@S5", "@G8", "@L8", "@Z23", "@N15" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Walks a leap year day by day and lists each system's keys in the order they first appear.
std::vector<SectionKey> keysThroughTheYear(HoroscopeSystem system)
{
    // February has 29 days because the walk uses the year 2000, a leap year.
    constexpr int kDaysInMonth[] = { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    std::vector<SectionKey> runs;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            const SectionKey key = DeriveSectionKeys(
                { testing::twoDigits(day), testing::twoDigits(month), "2000" })[indexOf(system)];
            // A fatal assertion can't be used in a function that returns a value, so the walk goes
            // on after an empty key, which also enters the list and breaks the caller's
            // comparison.
            EXPECT_FALSE(key.empty()) << day << "." << month;
            // Only the last run is compared, so a key that comes back after another one is listed
            // again.
            if (runs.empty() || runs.back() != key)
                runs.push_back(key);
        }
    }
    return runs;
}

TEST(Keys, EveryRealDateHasOneEuropeanSignInTheOrderOfTheZodiac)
{
    // @S10 stands at both ends because it covers 1 to 20 January and returns in late December.
    EXPECT_EQ(keysThroughTheYear(HoroscopeSystem::European),
        (std::vector<SectionKey> { "@S10", "@S11", "@S12", "@S1", "@S2", "@S3", "@S4", "@S5", "@S6",
            "@S7", "@S8", "@S9", "@S10" }));
}

TEST(Keys, EveryRealDateHasOneFlowerInTheOrderOfThePeriods)
{
    std::vector<SectionKey> expected;
    for (int number = 1; number <= 36; ++number)
        expected.push_back(testing::numbered("@Z", number));
    EXPECT_EQ(keysThroughTheYear(HoroscopeSystem::Floral), expected);
}

TEST(Keys, ChineseYearFollowsTheTwelveYearCycleFrom1920To2015Only)
{
    for (int year = 1000; year <= 9999; ++year) {
        const SectionKey key = DeriveSectionKeys(
            { "01", "01", std::to_string(year) })[indexOf(HoroscopeSystem::Chinese)];
        // Adding 12 keeps the remainder from going negative before 1924: 1920 gives 8 % 12 + 1 =
        // 9, and 1985 gives 73 % 12 + 1 = 2.
        const SectionKey expected = year >= 1920 && year <= 2015
            ? testing::numbered("@G", (year - 1924 + 12) % 12 + 1)
            : "";
        ASSERT_EQ(key, expected) << year;
    }
}

TEST(Keys, SlavicAndNumerologyFollowTheMonthAndTheDay)
{
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DeriveSectionKeys({ "01", testing::twoDigits(month),
                      "1985" })[indexOf(HoroscopeSystem::Slavic)],
            testing::numbered("@L", month));
    // January has 31 days, so every day tried here is a real date.
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(DeriveSectionKeys({ testing::twoDigits(day), "01",
                      "1985" })[indexOf(HoroscopeSystem::Numerology)],
            testing::numbered("@N", day));
}

} // namespace
} // namespace zodra
