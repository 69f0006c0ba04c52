// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Zodra.dat from the readable UTF-8 texts in data/, and prints a Zodra.dat back as text.
//
// The source is the decoded file itself: one text line becomes one data-file line, Windows-1251
// and Base64-encoded, so "--decode" gives the sources back unchanged.

#include "common/codepage.h"
#include "engine/base64.h"
#include "engine/data_file.h"
#include "engine/text.h"

#include <QString>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zodra {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage
    = "Usage: zodra-pack -o DATAFILE SOURCE...\n"
      "       zodra-pack --decode DATAFILE\n"
      "\n"
      "Packs UTF-8 text sources, one data line per text line, into a data file:\n"
      "each line in Windows-1251, Base64-encoded. --decode prints a data file\n"
      "back as UTF-8 text.\n"
      "\n"
      "  --help     show this text\n"
      "  --version  show the version\n";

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
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = source + ":" + std::to_string(number);
        // The reader trims every line, so such blanks would silently vanish.
        if (hasOuterBlanks(line)) {
            fail(where, "leading or trailing blanks would be lost");
            return false;
        }
        const auto bytes
            = toWindows1251Exactly(QString::fromUtf8(line.data(), qsizetype(line.size())));
        if (!bytes) {
            fail(where, "a character that Windows-1251 lacks");
            return false;
        }
        packed += encodeBase64(*bytes);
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
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << packed;
    out.close();
    if (!out) {
        fail(output, "cannot be written");
        return kFailure;
    }
    return kSuccess;
}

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
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        } catch (const DecodeError& error) {
            fail(file + ":" + std::to_string(number), error.what());
            return kFailure;
        }
    }
    return kSuccess;
}

int run(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::fputs(kUsage, stdout);
        return kSuccess;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::puts("zodra-pack " ZODRA_VERSION);
        return kSuccess;
    }
    if (arguments.size() == 2 && arguments[0] == "--decode")
        return decode(arguments[1]);
    if (arguments.size() >= 3 && arguments[0] == "-o")
        return pack(arguments[1], { arguments.begin() + 2, arguments.end() });
    std::fputs(kUsage, stderr);
    return kUsageError;
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    return zodra::run(argc, argv);
}
