// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ansi_text.h"
#include "engine/horoscope_request.h"
#include "support/fixtures.h"
#include "support/typed_date.h"
#include "tools/pane_lines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zodra {
namespace {

using testing::encodedLines;
using testing::TypedDate;
using Lines = std::vector<std::string>;

// Messages and the closing go into one list, so a test can check their order as well as their
// number. An empty list means that the main window was asked for nothing.
class RecordingMainWindow : public MainWindow {
public:
    void showMessage(std::string_view text) override { events.push_back(std::string(text)); }
    void closeMainWindow() override { events.push_back("<closed>"); }

    Lines events;
};

constexpr AnsiText kDayMessage { "Неверно указан день рождения!" };
constexpr AnsiText kMonthMessage { "Неверно указан месяц рождения!" };
constexpr AnsiText kYearMessage { "Неверно указан год рождения!" };
constexpr AnsiText kDateMessage { "Неверно указана дата рождения!" };
constexpr AnsiText kMissingFile { "Файл Zodra.dat не найден!" };
constexpr AnsiText kYearHeading { "Ваш год рождения" };
constexpr AnsiText kMonthHeading { "Ваш месяц рождения" };
constexpr AnsiText kDayHeading { "Ваш день рождения" };

// Each "@" line opens a section that runs to the next such line. A request for 15.08.1985 picks
// S5, G2, L8, Z23 and N15; L2 and N31 serve 31.02, and G9 directly after G2 shows that the Ox
// section stops in time.
const std::string kFixture = encodedLines({
    "@S5",
    "Leo",
    "@G2",
    "Ox",
    "@G9",
    "Monkey",
    "@L2",
    "February",
    "@L8",
    "August",
    "@Z23",
    "Poppy",
    "@N15",
    "Fifteen",
    "@N31",
    "Thirty-one",
});

class Request : public ::testing::Test {
protected:
    void SetUp() override { testing::writeFile(dataFile, kFixture); }

    // The constructor does all the work of a request, so the object is dropped at once. The events
    // are never cleared between runs: a second run in the same test returns those of the first as
    // well.
    Lines run(const TypedDate& fields)
    {
        HoroscopeRequest(dataFile, fields, results, mainWindow);
        return mainWindow.events;
    }
    Lines pane(HoroscopeSystem system) const { return results.panes[indexOf(system)].lines; }

    // Declared before dataFile, whose initialiser uses it; members are initialised in the order of
    // their declaration.
    testing::TempDir dir;
    std::filesystem::path dataFile = dir / "Zodra.dat";
    PaneSet results;
    RecordingMainWindow mainWindow;
};

struct RejectedCase {
    const char* name;
    friend void PrintTo(const RejectedCase& value, std::ostream* out) { *out << value.name; }
    const char* day;
    const char* month;
    const char* year;
    std::string_view message;
};

class RejectedDate : public Request, public ::testing::WithParamInterface<RejectedCase> { };

// The pane is given a line beforehand, because on panes that start empty a request that wrongly
// cleared them would go unnoticed.
TEST_P(RejectedDate, ShowsOneMessageAndLeavesThePanesAsTheyWere)
{
    results.panes[indexOf(HoroscopeSystem::European)].lines = { "earlier reading" };
    const RejectedCase& rejected = GetParam();
    // Comparing the whole list also proves that no second message follows and that the main window
    // stays open.
    EXPECT_EQ(run({ rejected.day, rejected.month, rejected.year }),
        Lines { std::string(rejected.message) });
    EXPECT_EQ(pane(HoroscopeSystem::European), Lines { "earlier reading" });
    EXPECT_EQ(results.timesShown, 0);
}

// Cases with several wrong fields fix the order of the checks. With 7, 8 and 85 all three are too
// short and only the day is reported; with 32, 13 and 85 the short year is reported before the day
// and month that are in no list. The Cyrillic day is two bytes long, so it passes the check of
// length and fails as a date.
INSTANTIATE_TEST_SUITE_P(Cases, RejectedDate,
    ::testing::Values(RejectedCase { "all_empty", "", "", "", kDayMessage },
        RejectedCase { "day_of_one_digit_after_trimming", " 7", "08", "1985", kDayMessage },
        RejectedCase { "day_checked_before_month", "7", "8", "85", kDayMessage },
        RejectedCase { "month_of_one_digit", "07", "8", "1985", kMonthMessage },
        RejectedCase { "month_checked_before_year", "07", "8", "85", kMonthMessage },
        RejectedCase { "short_year", "07", "08", "85", kYearMessage },
        RejectedCase { "year_checked_before_the_lists", "32", "13", "85", kYearMessage },
        RejectedCase { "day_32", "32", "08", "1985", kDateMessage },
        RejectedCase { "day_00", "00", "08", "1985", kDateMessage },
        RejectedCase { "month_13", "15", "13", "1985", kDateMessage },
        RejectedCase { "cyrillic_day", "\xe4\xe4", "08", "1985", kDateMessage }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Request, FillsTheFivePanesWithTheirHeadingsAndShowsTheResults)
{
    // The blank and the tab around the month are trimmed before its length is checked, so it
    // counts as "08".
    EXPECT_TRUE(run({ "15", " 08\t", "1985" }).empty());
    EXPECT_EQ(pane(HoroscopeSystem::European), Lines { "Leo" });
    EXPECT_EQ(pane(HoroscopeSystem::Chinese), (Lines { std::string(kYearHeading), "Ox" }));
    EXPECT_EQ(pane(HoroscopeSystem::Slavic), (Lines { std::string(kMonthHeading), "August" }));
    EXPECT_EQ(pane(HoroscopeSystem::Floral), Lines { "Poppy" });
    EXPECT_EQ(pane(HoroscopeSystem::Numerology), (Lines { std::string(kDayHeading), "Fifteen" }));
    EXPECT_EQ(results.timesShown, 1);
}

// 31.02 is accepted because day and month are looked up separately, and "abcd" because it has four
// characters. No sign or flower belongs to that date and no animal to that year, so these panes
// get no section, while the Chinese one still has its heading.
TEST_F(Request, ClearsEarlierReadingsAndStillHeadsPanesWhoseKeyIsEmpty)
{
    // Fills all five panes first, so that a line left over from this request would show up after
    // the next.
    run({ "15", "08", "1985" });
    run({ "31", "02", "abcd" });
    EXPECT_EQ(pane(HoroscopeSystem::European), Lines {});
    EXPECT_EQ(pane(HoroscopeSystem::Chinese), Lines { std::string(kYearHeading) });
    EXPECT_EQ(pane(HoroscopeSystem::Slavic), (Lines { std::string(kMonthHeading), "February" }));
    EXPECT_EQ(pane(HoroscopeSystem::Floral), Lines {});
    EXPECT_EQ(
        pane(HoroscopeSystem::Numerology), (Lines { std::string(kDayHeading), "Thirty-one" }));
    EXPECT_EQ(results.timesShown, 2);
}

// Empty fields would bring the message about the day, so getting only the one about the file shows
// that the file is checked first.
TEST_F(Request, MissingDataFileComesBeforeAnyFieldAndClosesTheMainWindow)
{
    std::filesystem::remove(dataFile);
    EXPECT_EQ(run({ "", "", "" }), (Lines { std::string(kMissingFile), "<closed>" }));
    EXPECT_EQ(results.timesShown, 0);
}

// The path exists here, so a check for mere existence would let the request go on.
TEST_F(Request, FolderNamedLikeTheDataFileIsNoDataFile)
{
    std::filesystem::remove(dataFile);
    std::filesystem::create_directory(dataFile);
    EXPECT_EQ(run({ "15", "08", "1985" }), (Lines { std::string(kMissingFile), "<closed>" }));
}

TEST_F(Request, LineThatCannotBeDecodedEndsTheRequestWithThePanesAsFarAsFilled)
{
    // The broken line is added raw, outside encodedLines, in the middle of the August section. The
    // sections for the last two panes come after it and are never reached.
    testing::writeFile(dataFile,
        encodedLines({ "@S5", "Leo", "@G2", "Ox", "@L8", "August" }) + "QUJDR\n"
            + encodedLines({ "more", "@Z23", "Poppy", "@N15", "Fifteen" }));
    results.panes[indexOf(HoroscopeSystem::Floral)].lines = { "earlier reading" };

    EXPECT_THROW(run({ "15", "08", "1985" }), DecodeError);
    EXPECT_EQ(pane(HoroscopeSystem::European), Lines { "Leo" });
    EXPECT_EQ(pane(HoroscopeSystem::Chinese), (Lines { std::string(kYearHeading), "Ox" }));
    EXPECT_EQ(pane(HoroscopeSystem::Slavic), (Lines { std::string(kMonthHeading), "August" }));
    // The earlier reading is gone although its section was never reached: the panes are cleared
    // before the file is read. The heading of the numerology pane is missing too, so headings are
    // written pane by pane and not all in advance.
    EXPECT_EQ(pane(HoroscopeSystem::Floral), Lines {});
    EXPECT_EQ(pane(HoroscopeSystem::Numerology), Lines {});
    EXPECT_EQ(results.timesShown, 0);
    EXPECT_TRUE(mainWindow.events.empty());
}

// Unlike a missing file, this brings no message and does not close the main window: the results
// are shown with nothing but the three headings.
TEST_F(Request, DataFileThatCannotBeOpenedReadsAsEmpty)
{
    std::filesystem::remove(dataFile);
    testing::makeUnopenableFile(dataFile);

    EXPECT_TRUE(run({ "15", "08", "1985" }).empty());
    EXPECT_EQ(pane(HoroscopeSystem::European), Lines {});
    EXPECT_EQ(pane(HoroscopeSystem::Chinese), Lines { std::string(kYearHeading) });
    EXPECT_EQ(pane(HoroscopeSystem::Slavic), Lines { std::string(kMonthHeading) });
    EXPECT_EQ(pane(HoroscopeSystem::Floral), Lines {});
    EXPECT_EQ(pane(HoroscopeSystem::Numerology), Lines { std::string(kDayHeading) });
    EXPECT_EQ(results.timesShown, 1);
}

} // namespace
} // namespace zodra
