// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/process.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zodra {
namespace {

// --help and --version are answered on the terminal, as the command-line tools answer them:
// no window opens, so they work where there is no display at all.
TEST(ViewerCommandLine, AnswersHelpAndVersionWithoutAWindow)
{
    const struct {
        const char* option;
        const char* starts;
    } rows[] = { { "--help", "Usage: Zodra\n" }, { "--version", "Zodra " } };
    testing::TempDir dir;
    for (const auto& row : rows) {
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
        viewer.setProcessEnvironment(environment);
        viewer.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        viewer.start(QStringLiteral(ZODRA_VIEWER), { QString::fromLatin1(row.option) });
        ASSERT_TRUE(viewer.waitForFinished(10000)) << row.option;
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << row.option;
        EXPECT_EQ(viewer.exitCode(), 0) << row.option;
        EXPECT_TRUE(viewer.readAllStandardOutput().startsWith(row.starts)) << row.option;
        EXPECT_TRUE(viewer.readAllStandardError().isEmpty()) << row.option;
    }
}

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* out; // what stdout starts with; empty: nothing is printed there
    const char* err; // what stderr holds
    friend void PrintTo(const ArgumentsCase& value, std::ostream* out) { *out << value.name; }
};

class ViewerArguments : public ::testing::TestWithParam<ArgumentsCase> { };

// Qt takes its own options, written with one dash, before the viewer reads the rest; what
// neither takes is a mistake. With no display, only a -platform of the command line's own gives
// the viewer a platform: the rows without one are answered before any is needed.
TEST_P(ViewerArguments, LeavesQtItsOwnOptionsAndRefusesTheRest)
{
    const ArgumentsCase& row = GetParam();
    testing::TempDir dir;
    const auto run = testing::runTool(
        QStringLiteral(ZODRA_VIEWER), row.arguments, dir.path(), testing::withoutDisplay());
    EXPECT_EQ(run.status, row.status) << run.err.toStdString();
    if (*row.out)
        EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(row.out))) << run.out.toStdString();
    else
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.err))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewerArguments,
    ::testing::Values(
        ArgumentsCase { "qt_platform_then_version", { "-platform", "offscreen", "--version" }, 0,
            "Zodra " ZODRA_VERSION "\n", "" },
        ArgumentsCase { "qt_options_then_help",
            { "-platform", "offscreen", "-style", "Fusion", "-reverse", "-h" }, 0, "Usage: Zodra\n",
            "" },
        ArgumentsCase { "unknown_option_among_qts", { "-platform", "offscreen", "-bogus" }, 2, "",
            "Zodra: Unknown option 'bogus'.\nUsage: Zodra\n" },
        ArgumentsCase { "word_after_qts_options", { "-platform", "offscreen", "tomorrow" }, 2, "",
            "Zodra: Unexpected argument 'tomorrow'.\n" },
        ArgumentsCase { "word_without_a_display", { "tomorrow" }, 2, "",
            "Zodra: Unexpected argument 'tomorrow'.\n" },
        ArgumentsCase { "unknown_long_option_without_a_display", { "--bogus" }, 2, "",
            "Zodra: Unknown option 'bogus'.\n" },
        ArgumentsCase { "qt_option_written_with_two_dashes", { "--style", "Fusion" }, 2, "",
            "Zodra: Unknown option 'style'.\n" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
