// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace zodra::testing {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs one of our command-line tools to its end, in the given folder.
inline ToolRun runTool(const QString& program, const QStringList& arguments,
    const std::filesystem::path& folder,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The environment of a machine with no display at all, where Qt would find no platform to run
// on but the one given.
inline QProcessEnvironment withoutDisplay(const QString& qtPlatform = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    if (!qtPlatform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qtPlatform);
    return environment;
}

} // namespace zodra::testing
