// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/data_file.h"

#include "engine/base64.h"
#include "engine/program_files.h"
#include "engine/text.h"

#include <ext/stdio_filebuf.h>
#include <istream>

namespace zodra {

namespace {

// Picks one section out of an encoded data file and passes its lines to a pane. The path overload
// opens the file and hands a stream to the other, which takes physical lines from DataFileLines
// and decodes each before testing it for a marker. A DecodeError therefore leaves the read even
// when the bad line stands before the wanted section.
constexpr char kCtrlZ = '\x1a';

bool isMarker(std::string_view line)
{
    return !line.empty() && line.front() == '@';
}

} // namespace

bool DataFileLines::next(std::string& line)
{
    if (m_ended || !std::getline(m_in, line))
        return false;
    // Done before the Ctrl-Z test, so a line with only CRs ahead of Ctrl-Z counts as empty and
    // yields nothing.
    std::erase(line, '\r');
    if (const auto end = line.find(kCtrlZ); end != std::string::npos) {
        m_ended = true;
        line.resize(end);
        return end > 0;
    }
    return true;
}

std::string logicalLine(std::string_view physicalLine)
{
    return std::string(trim(decodeBase64(trim(physicalLine))));
}

void ReadSection(std::istream& in, const SectionKey& key, ResultPane& pane)
{
    DataFileLines lines(in);
    std::string physical;
    bool found = false;
    while (lines.next(physical)) {
        const std::string line = logicalLine(physical);
        if (isMarker(line)) {
            // Compared before found is consulted, so a repeated marker with the same key continues
            // the section.
            if (line == key)
                found = true;
            else if (found)
                return;
        } else if (found) {
            pane.appendLine(line);
        }
    }
}

void ReadSection(const std::filesystem::path& file, const SectionKey& key, ResultPane& pane)
{
    const int descriptor = openRegularFile(file);
    if (descriptor < 0)
        return;
    // The buffer owns the descriptor and closes it.
    __gnu_cxx::stdio_filebuf<char> buffer(descriptor, std::ios::in | std::ios::binary);
    std::istream in(&buffer);
    ReadSection(in, key, pane);
}

} // namespace zodra
