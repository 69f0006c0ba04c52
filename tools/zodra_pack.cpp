// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Zodra.dat from the readable UTF-8 texts in data/, and prints a Zodra.dat back as text.
//
// The source is the decoded file itself: one text line becomes one data-file line, Windows-1251
// and Base64-encoded, so "--decode" gives the sources back unchanged.

#include "common/codepage.h"
#include "common/command_line.h"
#include "engine/base64.h"
#include "engine/data_file.h"
#include "engine/text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zodra {
namespace {

// Converts between readable UTF-8 texts and the encoded data file, one line for one line. run()
// parses the command line and chooses a direction: pack() collects the encoded lines of all
// sources in memory and writes them at the end, while decode() prints each line as soon as it is
// decoded. Problems with a file or a line go through fail() and end the run with kFailure;
// mistakes in the command line are answered by CommandLine instead.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;

constexpr const char* kDescription
    = "Packs horoscope texts into the data file that Zodra and zodra-read read,\n"
      "and prints a data file back as text.\n"
      "\n"
      "Each line of each SOURCE, a UTF-8 text, becomes one line of DATAFILE, in\n"
      "Windows-1251 and Base64-encoded; the sources follow one another in the order\n"
      "given. A character that Windows-1251 lacks, or blanks at either end of a line\n"
      "(the reader would drop them), stop the packing with the file and line named,\n"
      "and nothing is written. Decoding gives the sources back unchanged.\n"
      "\n"
      "The exit status is 0 when done, 1 when a file cannot be read or written or a\n"
      "line cannot be packed or decoded, and 2 when the command line is wrong.\n";

// Only reports; the caller has to return the failure itself. For a faulty line, where is the file
// and the line number, as in "source.txt:2".
void fail(const std::string& where, const char* what)
{
    std::fprintf(stderr, "zodra-pack: %s: %s\n", where.c_str(), what);
}

// What the reader's trimming would take away.
bool hasOuterBlanks(std::string_view line)
{
    return trim(line).size() != line.size();
}

// Appends the encoded lines of one source; false, with the place reported, on a line the data
// file could not carry exactly.
bool packSource(const std::string& source, std::string& packed)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        fail(source, "cannot be read");
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline removes only the line feed. In a text with CRLF endings the carriage return
        // would remain, count as a trailing blank and get the line refused, so it goes before the
        // check below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = source + ":" + std::to_string(number);
        // The reader trims every line, so such blanks would silently vanish.
        if (hasOuterBlanks(line)) {
            fail(where, "leading or trailing blanks would be lost");
            return false;
        }
        // Invalid UTF-8 is refused here too: fromUtf8 turns it into U+FFFD, which Windows-1251
        // lacks. An empty line converts to an empty result that is still a value, and so is
        // packed.
        const auto bytes
            = toWindows1251Exactly(QString::fromUtf8(line.data(), qsizetype(line.size())));
        if (!bytes) {
            fail(where, "a character that Windows-1251 lacks");
            return false;
        }
        packed += encodeBase64(*bytes);
        // Added even when the last line of a source has no line feed, so the first line of the
        // next source cannot run into it.
        packed += '\n';
    }
    return true;
}

int pack(const std::string& output, const std::vector<std::string>& sources)
{
    std::string packed;
    for (const std::string& source : sources) {
        if (!packSource(source, packed))
            return kFailure;
    }
    // Opening truncates the old data file, so this must come after the loop: a source that is
    // refused then leaves the old file intact.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << packed;
    // Buffered data may reach the disk only on closing, so the stream is tested afterwards; a full
    // disk could otherwise pass for success.
    out.close();
    if (!out) {
        fail(output, "cannot be written");
        return kFailure;
    }
    return kSuccess;
}

// Lines before a faulty one are already on stdout when the failure is reported, so the output is
// complete only if the status is kSuccess.
int decode(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fail(file, "cannot be read");
        return kFailure;
    }
    DataFileLines lines(in);
    std::string physical;
    for (int number = 1; lines.next(physical); ++number) {
        try {
            const QByteArray text = (fromWindows1251(logicalLine(physical)) + u'\n').toUtf8();
            // Writing by size rather than as a C string keeps a zero byte in the text from cutting
            // the line short.
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        } catch (const DecodeError& error) {
            fail(file + ":" + std::to_string(number), error.what());
            return kFailure;
        }
    }
    return kSuccess;
}

// Gives the name in the encoding the system uses for files, as the standard streams and the
// messages take plain bytes.
std::string fileName(const QString& argument)
{
    return QFile::encodeName(argument).toStdString();
}

int run(int argc, char** argv)
{
    const QCommandLineOption output(QStringLiteral("o"),
        QStringLiteral("pack the sources into DATAFILE"), QStringLiteral("DATAFILE"));
    const QCommandLineOption decoding(QStringLiteral("decode"),
        QStringLiteral("print DATAFILE back as the UTF-8 text it was packed from"));
    CommandLine commandLine({ QStringLiteral("zodra-pack"),
        { QStringLiteral("-o DATAFILE SOURCE..."), QStringLiteral("--decode DATAFILE") },
        QString::fromUtf8(kDescription), { output, decoding }, {} });
    commandLine.parse(argumentList(argc, argv));
    // A status here means that the run is already settled, so it must be looked at before the
    // options and file names are used.
    if (const auto status = commandLine.answer())
        return *status;
    const QCommandLineParser& parser = commandLine.parser();
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(output) && parser.isSet(decoding))
        return commandLine.mistake(QStringLiteral("-o and --decode do not go together"));
    if (parser.isSet(decoding)) {
        if (files.size() != 1)
            return commandLine.mistake(QStringLiteral("--decode reads one DATAFILE"));
        return decode(fileName(files.front()));
    }
    if (parser.isSet(output)) {
        if (files.isEmpty())
            return commandLine.mistake(QStringLiteral("-o DATAFILE wants a SOURCE to pack"));
        std::vector<std::string> sources;
        // The order of the arguments is kept, and it decides the order of the sections in the data
        // file.
        for (const QString& file : files)
            sources.push_back(fileName(file));
        return pack(fileName(parser.value(output)), sources);
    }
    // Neither option was given, with or without file names, so there is no direction to choose and
    // only the usage is shown.
    return commandLine.mistake();
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    return zodra::run(argc, argv);
}
