// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/process.h"

#include <QProcess>
#include <gtest/gtest.h>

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

} // namespace
} // namespace zodra
