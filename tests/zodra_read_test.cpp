// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ansi_text.h"
#include "support/fixtures.h"
#include "support/process.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <ostream>

namespace zodra {
namespace {

using testing::encodedLines;

// Runs the command-line reader as a separate process against a small data file and checks what it
// prints and how it exits. SetUp writes one section for each of the five systems, and a test then
// passes a date through read() or first replaces or removes the file. Status 2 means that the
// arguments or the date were refused, status 1 that the data file could not be used. In the
// failure tests stdout is checked to stay empty, or stderr to hold the exact message.
class ZodraRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        static constexpr AnsiText leo { "Лев" };
        static constexpr AnsiText ox { "Бык" };
        static constexpr AnsiText persistence { "Упорство" };
        static constexpr AnsiText august { "Серпень" };
        static constexpr AnsiText poppy { "Мак" };
        static constexpr AnsiText fifteen { "Число 15" };
        // The keys are those that 15 August 1985 leads to: 8 in @L8 is the month and 15 in @N15
        // the day. The empty line inside @G2 belongs to its text and has to reach the output.
        testing::writeFile(dir / "Zodra.dat",
            encodedLines({ "@S5", leo, "@G2", ox, "", persistence, "@L8", august, "@Z23", poppy,
                "@N15", fifteen }));
    }
    testing::ToolRun read(const QStringList& arguments)
    {
        // The reader is given no path to the data file; it finds Zodra.dat in its working
        // directory, which is dir.
        return testing::runTool(ZODRA_READ, arguments, dir.path());
    }

    testing::TempDir dir;
};

TEST_F(ZodraRead, PrintsEachSystemsTitleAndPane)
{
    // The blanks around the day and the zero before the month are deliberate: both forms must be
    // accepted.
    const auto run = read({ " 15 ", "08", "1985" });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Each block is the title, the pane's lines and an empty line. Only the second, third and
    // fifth panes have a heading of their own above the reading.
    EXPECT_EQ(run.out,
        QString::fromUtf8("Европейский\nЛев\n\n"
                          "Китайский\nВаш год рождения\nБык\n\nУпорство\n\n"
                          "Славянский\nВаш месяц рождения\nСерпень\n\n"
                          "Цветочный\nМак\n\n"
                          "Нумерология\nВаш день рождения\nЧисло 15\n\n"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(ZodraRead, PrintsThePanesAsJson)
{
    // The option may stand anywhere on the line.
    const QStringList argumentLists[] = { { "31", "02", "abcd", "--json" },
        { "--json", "31", "02", "abcd" }, { "31", "--json", "02", "abcd" } };
    for (const QStringList& arguments : argumentLists) {
        const auto run = read(arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(u' ').toStdString();
        // The data file has no sections for these arguments, so only the three headings remain and
        // the other panes are empty arrays. Comparing parsed documents leaves spacing and line
        // breaks out of the test.
        EXPECT_EQ(QJsonDocument::fromJson(run.out.toUtf8()),
            QJsonDocument::fromJson(QString::fromUtf8(R"({"panes": [[], ["Ваш год рождения"],
            ["Ваш месяц рождения"], [], ["Ваш день рождения"]]})")
                                        .toUtf8()))
            << arguments.join(u' ').toStdString();
    }
}

struct FailureCase {
    const char* name;
    friend void PrintTo(const FailureCase& value, std::ostream* out) { *out << value.name; }
    QStringList arguments;
    int status;
    const char* message;
};

// Taking ZodraRead as the base runs its SetUp for each row, so every row starts from the valid
// data file.
class ZodraReadFailure : public ZodraRead, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(ZodraReadFailure, ReportsTheProgramsMessageAndStatus)
{
    const FailureCase& failure = GetParam();
    // Status 1 is expected only of the row whose date is valid, so here the data file has to be
    // the cause: "QUJ" is one character short of a Base64 group of four.
    if (failure.status == 1)
        testing::writeFile(dir / "Zodra.dat", encodedLines({ "@S5" }) + "QUJ\n");
    const auto run = read(failure.arguments);
    EXPECT_EQ(run.status, failure.status);
    EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(failure.message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// "гг" takes four bytes in UTF-8, as many as the accepted year "abcd", so its refusal shows that
// the length is not counted in UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(Cases, ZodraReadFailure,
    ::testing::Values(
        FailureCase { "bad_day", { "7", "08", "1985" }, 2, "Неверно указан день рождения!\n" },
        FailureCase {
            "impossible_month", { "15", "13", "1985" }, 2, "Неверно указана дата рождения!\n" },
        FailureCase { "cyrillic_year_of_two_letters", { "15", "08", "гг" }, 2,
            "Неверно указан год рождения!\n" },
        FailureCase { "too_few_arguments", { "15", "08" }, 2, "Usage: zodra-read" },
        FailureCase {
            "too_many_arguments", { "15", "08", "1985", "1986" }, 2, "Usage: zodra-read" },
        FailureCase { "unknown_option", { "15", "08", "1985", "--xml" }, 2,
            "zodra-read: Unknown option 'xml'.\nUsage: zodra-read DAY MONTH YEAR [--json]\n" },
        FailureCase {
            "undecodable_line", { "15", "08", "1985" }, 1, "Uneven size in DecodeToStream.\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// The viewer shows a data file it cannot open as one without readings; the reader must not pass
// such empty readings off as the real ones.
TEST_F(ZodraRead, DataFileThatCannotBeOpenedIsAFailureNamingIt)
{
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
    } rows[] = { { "socket", testing::makeUnopenableFile }, { "fifo", testing::makeFifo } };
    for (const auto& row : rows) {
        // The name is still taken, by the file from SetUp or by the previous row's, and must be
        // free before the next one is made.
        std::filesystem::remove(dir / "Zodra.dat");
        row.make(dir / "Zodra.dat");
        const auto run = read({ "15", "08", "1985" });
        EXPECT_EQ(run.status, 1) << row.name;
        EXPECT_TRUE(run.err.contains("Zodra.dat cannot be read"))
            << row.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << row.name;
    }
}

TEST_F(ZodraRead, MissingDataFileIsReportedBeforeTheDate)
{
    std::filesystem::remove(dir / "Zodra.dat");
    // Three empty arguments are the right number but no date, which alone would give status 2.
    // Status 1 with the file's message proves the order of the checks.
    const auto run = read({ "", "", "" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, QString::fromUtf8("Файл Zodra.dat не найден!\n"));
}

} // namespace
} // namespace zodra
