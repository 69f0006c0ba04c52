// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a program's command line the way all three programs read theirs.
#include "common/command_line.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace zodra {

namespace {

// Where a terminal of 80 columns would wrap, and help2man with it.
constexpr qsizetype kWidth = 79;

void write(std::FILE* stream, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
}

// "-o DATAFILE", "    --json", "-h, --help": long names line up under those of the options
// that have a short one too, as GNU programs show them and help2man expects.
QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    bool hasShortName = false;
    bool hasLongName = false;
    for (const QString& name : option.names()) {
        const bool isShort = name.size() == 1;
        names.append((isShort ? QStringLiteral("-") : QStringLiteral("--")) + name);
        hasShortName = hasShortName || isShort;
        hasLongName = hasLongName || !isShort;
    }
    QString text = (hasShortName ? QString() : QStringLiteral("    ")) + names.join(u", ");
    if (!option.valueName().isEmpty())
        text += (hasLongName ? u'=' : u' ') + option.valueName();
    return text;
}

// The words of the text, filling lines that start at the given column and end before kWidth.
QString wrapped(const QString& text, qsizetype column)
{
    QString lines;
    qsizetype lineLength = column;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (lineLength > column && lineLength + 1 + word.size() > kWidth) {
            lines += u'\n' + QString(column, u' ');
            lineLength = column;
        } else if (lineLength > column) {
            lines += u' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines;
}

QString optionTable(const QList<QCommandLineOption>& options)
{
    QStringList names;
    qsizetype widest = 0;
    for (const QCommandLineOption& option : options) {
        names.append(optionNames(option));
        widest = std::max(widest, names.back().size());
    }
    const qsizetype column = 2 + widest + 2;
    QString table;
    for (qsizetype i = 0; i < options.size(); ++i) {
        table += QStringLiteral("  ") + names[i].leftJustified(widest + 2)
            + wrapped(options[i].description(), column) + u'\n';
    }
    return table;
}

// One line for each way to start the program, as help2man reads them for the synopsis.
QString usage(const CommandLineHelp& help)
{
    QString lines;
    for (qsizetype i = 0; i < std::max<qsizetype>(help.forms.size(), 1); ++i) {
        lines += i == 0 ? QStringLiteral("Usage: ") : QStringLiteral("  or:  ");
        lines += help.program;
        if (i < help.forms.size())
            lines += u' ' + help.forms[i];
        lines += u'\n';
    }
    return lines;
}

} // namespace

CommandLine::CommandLine(CommandLineHelp help, QCommandLineParser::SingleDashWordOptionMode mode)
    : m_help(std::move(help))
    , m_helpOption({ QStringLiteral("h"), QStringLiteral("help") },
          QStringLiteral("print a summary of the command line and exit"))
    , m_versionOption({ QStringLiteral("v"), QStringLiteral("version") },
          QStringLiteral("print the version and exit"))
{
    m_parser.setSingleDashWordOptionMode(mode);
    m_parser.addOptions(m_help.options);
    m_parser.addOption(m_helpOption);
    m_parser.addOption(m_versionOption);
}

bool CommandLine::parse(const QStringList& arguments)
{
    return m_parser.parse(arguments);
}

std::optional<int> CommandLine::answer() const
{
    // The parser's words pass through Qt's translations, which the viewer loads for its
    // windows; a terminal's words stay English, as the rest of what the programs print there.
    if (!m_parser.unknownOptionNames().isEmpty())
        return mistake(unknownOptionsMessage(m_parser.unknownOptionNames()));
    if (!m_parser.errorText().isEmpty())
        return mistake(m_parser.errorText());
    if (m_parser.isSet(m_helpOption)) {
        write(stdout, helpText());
        return 0;
    }
    if (m_parser.isSet(m_versionOption)) {
        write(stdout, m_help.program + QStringLiteral(" " ZODRA_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

int CommandLine::mistake(const QString& message) const
{
    QString text;
    if (!message.isEmpty())
        text += m_help.program + QStringLiteral(": ") + message + u'\n';
    text += usage(m_help);
    text += QStringLiteral("Try '%1 --help' for more information.\n").arg(m_help.program);
    write(stderr, text);
    return kCommandLineMistake;
}

QString CommandLine::helpText() const
{
    QString text = usage(m_help) + u'\n' + m_help.description;
    text += QStringLiteral("\nOptions:\n")
        + optionTable(m_help.options + QList { m_helpOption, m_versionOption });
    if (!m_help.epilogue.isEmpty())
        text += u'\n' + m_help.epilogue;
    return text;
}

QString unknownOptionsMessage(const QStringList& names)
{
    if (names.size() == 1)
        return QStringLiteral("Unknown option '%1'.").arg(names.front());
    return QStringLiteral("Unknown options: %1.").arg(names.join(QStringLiteral(", ")));
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace zodra
