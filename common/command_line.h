// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a program's command line the way all three programs read theirs.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zodra {

constexpr int kCommandLineMistake = 2;

// What a program's --help says, written to read well on a terminal and as the manual page
// help2man makes of it: how the program is started (each form a line, as it follows the
// program's name), what it does (paragraphs, wrapped already), its own options, and what
// comes after them. -h/--help and -v/--version follow the program's own options.
struct CommandLineHelp {
    QString program;
    QStringList forms;
    QString description;
    QList<QCommandLineOption> options;
    QString epilogue;
};

// A program's command line: -h/--help and -v/--version are answered on stdout with status 0,
// and a mistake (an unknown option, a missing value, arguments the program cannot take) is
// told on stderr, with the usage, with status 2, in every program alike.
class CommandLine {
public:
    explicit CommandLine(CommandLineHelp help,
        QCommandLineParser::SingleDashWordOptionMode mode
        = QCommandLineParser::ParseAsCompactedShortOptions);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Reads the arguments, the program's name first; false on a mistake the parser sees.
    bool parse(const QStringList& arguments);

    // What the parsed arguments ask for before anything else: a mistake is reported first,
    // then help, then the version. The status to end with, or nothing when the program goes on.
    std::optional<int> answer() const;

    // Tells a mistake only the program sees (arguments it cannot take) as answer() tells the
    // parser's, the message first when there is one, and gives the status to end with.
    int mistake(const QString& message = {}) const;

    const QCommandLineParser& parser() const { return m_parser; }

    QString helpText() const;

private:
    CommandLineHelp m_help;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    QCommandLineParser m_parser;
};

// What answer() says of options the parser does not know, named without their dashes.
QString unknownOptionsMessage(const QStringList& names);

// The arguments as main() was given them.
QStringList argumentList(int argc, char** argv);

} // namespace zodra
