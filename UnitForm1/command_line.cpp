// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the viewer's own command line on the terminal.
#include "UnitForm1/command_line.h"

#include "common/command_line.h"

namespace zodra {

namespace {

constexpr const char* kDescription
    = "Zodra, a horoscope viewer. Type a date of birth into the main window and\n"
      "press Enter (or click the golden door) to read what five horoscope systems\n"
      "say about it: the European zodiac sign, the Chinese year, the Slavic month\n"
      "sign, the flower of the ten-day period and the numerology of the day. The\n"
      "interface and the texts are in Russian.\n"
      "\n"
      "The data file Zodra.dat and the pictures krug.bmp, koto.bmp and kotz.bmp are\n"
      "read from the current folder, or else from the installed data folder:\n"
      "share/zodra beside the folder that holds the program.\n"
      "\n"
      "Qt's own options, such as -platform NAME, -style STYLE or -reverse, are taken\n"
      "as well.\n"
      "\n"
      "The exit status is 0 when the viewer is closed or has printed its help or\n"
      "version, and 2 when the command line is wrong.\n";

// The unknown options among the arguments that were written with two dashes, as Qt does not
// write its own.
QStringList unknownLongOptions(const QStringList& arguments, const QStringList& unknown)
{
    QStringList found;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        const QString name = argument.mid(2).section(u'=', 0, 0);
        if (argument.startsWith(QStringLiteral("--")) && unknown.contains(name)
            && !found.contains(name))
            found.append(name);
    }
    return found;
}

std::optional<int> answer(const QStringList& arguments, bool qtOptionsTaken)
{
    // Qt's options are words after one dash, as -platform or -style: so are the viewer's read.
    CommandLine commandLine(
        { QStringLiteral("Zodra"), {}, QString::fromUtf8(kDescription), {}, {} },
        QCommandLineParser::ParseAsLongOptions);
    commandLine.parse(arguments);
    const QCommandLineParser& parser = commandLine.parser();
    if (!qtOptionsTaken && !parser.unknownOptionNames().isEmpty()) {
        // Unknown here, an option after one dash may be Qt's, and the words after it its values
        // (-platform xcb): those wait until Qt has taken its own. Qt's are documented with one
        // dash, so one written with two is told at once, display or none.
        const QStringList unknownLong = unknownLongOptions(arguments, parser.unknownOptionNames());
        if (unknownLong.isEmpty())
            return std::nullopt;
        return commandLine.mistake(unknownOptionsMessage(unknownLong));
    }
    if (const auto status = commandLine.answer())
        return status;
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty())
        return commandLine.mistake(QStringLiteral("Unexpected argument '%1'.").arg(extra.front()));
    return std::nullopt;
}

} // namespace

std::optional<int> answerBeforeTheApplication(int argc, char** argv)
{
    return answer(argumentList(argc, argv), false);
}

std::optional<int> answerAfterTheApplication(const QStringList& arguments)
{
    return answer(arguments, true);
}

} // namespace zodra
