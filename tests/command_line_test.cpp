// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/process.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace zodra {
namespace {

struct Program {
    const char* name;
    const char* path;
    const char* calledBy; // the name it gives itself in what it prints
    friend void PrintTo(const Program& value, std::ostream* out) { *out << value.name; }
};

const Program kPrograms[] = {
    { "viewer", ZODRA_VIEWER, "Zodra" },
    { "reader", ZODRA_READ, "zodra-read" },
    { "packer", ZODRA_PACK, "zodra-pack" },
};

// "%1" in the texts stands for the name the program gives itself.
struct OptionCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* out; // what stdout starts with; empty: nothing is printed there
    const char* err; // what stderr holds; empty: nothing is printed there
    bool wholeOut = false; // out is all of stdout
    friend void PrintTo(const OptionCase& value, std::ostream* out) { *out << value.name; }
};

const OptionCase kOptionCases[] = {
    { "short_help", { "-h" }, 0, "Usage: %1", "" },
    { "long_help", { "--help" }, 0, "Usage: %1", "" },
    { "short_version", { "-v" }, 0, "%1 " ZODRA_VERSION "\n", "", true },
    { "long_version", { "--version" }, 0, "%1 " ZODRA_VERSION "\n", "", true },
    { "unknown_long_option", { "--bogus" }, 2, "", "%1: Unknown option 'bogus'.\nUsage: %1" },
    { "unknown_short_option", { "-q" }, 2, "", "%1: Unknown option 'q'.\nUsage: %1" },
    { "two_unknown_options", { "--bogus", "--odd" }, 2, "",
        "%1: Unknown options: bogus, odd.\nUsage: %1" },
    { "mistake_before_help", { "--bogus", "--help" }, 2, "", "%1: Unknown option 'bogus'.\n" },
    { "mistake_after_help", { "--help", "--bogus" }, 2, "", "%1: Unknown option 'bogus'.\n" },
    { "help_given_a_value", { "--help=all" }, 2, "", "%1: Unexpected value after '--help'.\n" },
    { "a_mistake_says_where_help_is", { "--bogus" }, 2, "",
        "\nTry '%1 --help' for more information.\n" },
};

QString forProgram(const char* text, const Program& program)
{
    return QString::fromUtf8(text).replace(
        QStringLiteral("%1"), QString::fromUtf8(program.calledBy));
}

class EveryProgram : public ::testing::TestWithParam<std::tuple<Program, OptionCase>> { };

// The three programs answer the same options alike; the viewer without a window, on Qt's
// offscreen platform where it needs one at all, as on a machine with no display.
TEST_P(EveryProgram, AnswersTheCommonOptionsAlike)
{
    const auto& [program, row] = GetParam();
    testing::TempDir dir;
    const auto run = testing::runTool(QString::fromUtf8(program.path), row.arguments, dir.path(),
        testing::withoutDisplay(QStringLiteral("offscreen")));
    EXPECT_EQ(run.status, row.status) << run.err.toStdString();
    const QString out = forProgram(row.out, program);
    if (row.wholeOut)
        EXPECT_EQ(run.out, out);
    else if (out.isEmpty())
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    else
        EXPECT_TRUE(run.out.startsWith(out)) << run.out.toStdString();
    const QString err = forProgram(row.err, program);
    if (err.isEmpty())
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    else
        EXPECT_TRUE(run.err.contains(err)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryProgram,
    ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kOptionCases)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// What help2man makes the manual pages of: the usage lines become the synopsis, and the lines
// of options after "Options:" the options, which it knows by their two columns.
TEST(EveryProgramsHelp, ListsTheCommonOptionsInTwoColumnsUnderOptions)
{
    testing::TempDir dir;
    for (const Program& program : kPrograms) {
        const auto run = testing::runTool(
            QString::fromUtf8(program.path), { "--help" }, dir.path(), testing::withoutDisplay());
        EXPECT_EQ(run.status, 0) << program.name;
        const QString options = u'\n' + run.out.section(QStringLiteral("\nOptions:\n"), 1);
        for (const char* names : { "-h, --help", "-v, --version" }) {
            EXPECT_TRUE(options.contains(QStringLiteral("\n  %1  ").arg(QString::fromUtf8(names))))
                << program.name << ": " << names << " in " << run.out.toStdString();
        }
        for (const QString& line : run.out.split(u'\n'))
            EXPECT_LE(line.size(), 79) << program.name << ": " << line.toStdString();
    }
}

} // namespace
} // namespace zodra
