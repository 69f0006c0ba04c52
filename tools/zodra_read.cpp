// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the five readings for a date of birth, through the same request the viewer runs.

#include "common/codepage.h"
#include "common/command_line.h"
#include "engine/base64.h"
#include "engine/horoscope_request.h"
#include "engine/horoscope_systems.h"
#include "engine/program_files.h"
#include "tools/pane_lines.h"

#include <QCommandLineOption>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zodra {
namespace {

// The help text below promises these values to callers, so a change here must be made there too.
constexpr int kSuccess = 0;
constexpr int kDataFailure = 1;
constexpr int kDateFailure = 2;

constexpr const char* kDescription
    = "Prints the five horoscope readings for a date of birth as the viewer Zodra\n"
      "shows them, each under its system's title: the European zodiac sign, the\n"
      "Chinese year, the Slavic month sign, the flower of the ten-day period and\n"
      "the numerology of the day. DAY and MONTH take two characters and YEAR four,\n"
      "as the viewer's fields do (zodra-read 15 08 1985); a date the viewer would\n"
      "not take gets the viewer's message, on stderr.\n"
      "\n"
      "The readings come from Zodra.dat in the current folder, or else from the\n"
      "installed data folder: share/zodra beside the folder that holds the program.\n"
      "\n"
      "The exit status is 0 when the readings are printed, 1 when Zodra.dat is\n"
      "missing, cannot be read or is damaged, and 2 when the date or the command\n"
      "line is wrong.\n";

// Encodes to UTF-8 whatever the locale is, and passes the byte count of the encoded text, which is
// larger than the QString's length as soon as it holds Cyrillic.
void write(std::FILE* stream, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
}

// Command-line arguments stand for the three fields, as a person would have typed them.
class ArgumentFields : public DateFields {
public:
    // Keeps its own copy of the texts, because run() passes a temporary array that is gone once
    // the constructor returns.
    explicit ArgumentFields(const std::array<QString, 3>& texts)
        : m_texts(texts)
    {
    }
    // Each getter converts on demand and neither trims nor checks the text, so "5" stays one
    // character and is not padded to "05".
    std::string day() const override { return toWindows1251(m_texts[0]); }
    std::string month() const override { return toWindows1251(m_texts[1]); }
    std::string year() const override { return toWindows1251(m_texts[2]); }

private:
    std::array<QString, 3> m_texts;
};

// Takes the place of the viewer's window for the request. It only records what was asked of it;
// the flags are never reset, and run() turns them into an exit status afterwards.
class Console : public MainWindow {
public:
    void showMessage(std::string_view text) override
    {
        // Messages go to stderr so that stdout carries nothing but readings, which matters when
        // the JSON is piped.
        write(stderr, fromWindows1251(text) + u'\n');
        reported = true;
    }
    void closeMainWindow() override { closed = true; }

    bool reported = false;
    bool closed = false;
};

bool isReadable(const std::filesystem::path& file)
{
    // Tries a real open rather than looking at permission bits; the descriptor is only the proof
    // and is closed at once.
    const int descriptor = openRegularFile(file);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

void printText(const PaneSet& results)
{
    QString text;
    // The title and the pane are both looked up from the same system, so they stay paired even if
    // kSystems and the panes were ordered differently.
    for (HoroscopeSystem system : kSystems) {
        text += fromWindows1251(systemTitle(system)) + u'\n';
        for (const std::string& line : results.panes[indexOf(system)].lines)
            text += fromWindows1251(line) + u'\n';
        text += u'\n';
    }
    write(stdout, text);
}

void printJson(const PaneSet& results)
{
    QJsonArray panes;
    // Goes by position in the pane array and writes no titles. A pane without lines still gives an
    // empty array, so the later panes keep their places.
    for (const PaneLines& pane : results.panes) {
        QJsonArray lines;
        for (const std::string& line : pane.lines)
            lines.append(fromWindows1251(line));
        panes.append(lines);
    }
    const QJsonObject document { { "panes", panes } };
    write(
        stdout, QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)) + u'\n');
}

// Parses the arguments, runs the request into results, then sorts out the failures before
// printing, so stdout gets no readings unless the status is 0.
int run(int argc, char** argv)
{
    const QCommandLineOption json(QStringLiteral("json"),
        QStringLiteral("print the readings as JSON instead: {\"panes\": [[LINE, ...], ...]}, "
                       "the lines of each pane in one array, the panes in the order above"));
    CommandLine commandLine(
        { QStringLiteral("zodra-read"), { QStringLiteral("DAY MONTH YEAR [--json]") },
            QString::fromUtf8(kDescription), { json }, {} });
    commandLine.parse(argumentList(argc, argv));
    if (const auto status = commandLine.answer())
        return *status;
    const QStringList dateTexts = commandLine.parser().positionalArguments();
    // "15 08 1985" gives three arguments, while "15.08.1985" gives one and ends here.
    if (dateTexts.size() != 3)
        return commandLine.mistake();

    const ArgumentFields fields({ dateTexts[0], dateTexts[1], dateTexts[2] });
    const std::filesystem::path dataFile = findFile(kDataFileName);
    PaneSet results;
    Console console;
    try {
        HoroscopeRequest(dataFile, fields, results, console);
    } catch (const DecodeError& error) {
        write(stderr, QString::fromUtf8(error.what()) + u'\n');
        return kDataFailure;
    }
    // Tested before the message flag: if the request both showed a message and closed the window,
    // the status is 1, not 2.
    if (console.closed)
        return kDataFailure;
    // A request that never showed the results counts as a wrong date even if it gave no message.
    if (console.reported || results.timesShown == 0)
        return kDateFailure;
    // The viewer shows a data file it cannot open as one without readings, and says nothing;
    // here the empty readings would pass for the real ones.
    if (!isReadable(dataFile)) {
        write(stderr,
            QStringLiteral("zodra-read: ") + QFile::decodeName(dataFile.c_str())
                + QStringLiteral(" cannot be read: no permission, or not a regular file\n"));
        return kDataFailure;
    }

    commandLine.parser().isSet(json) ? printJson(results) : printText(results);
    return kSuccess;
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    return zodra::run(argc, argv);
}
