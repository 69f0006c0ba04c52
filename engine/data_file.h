// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/section_keys.h"

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace zodra {

// The data file's name, looked up in the current folder first, then in the installed data
// folder (see program_files.h).
inline constexpr std::string_view kDataFileName = "Zodra.dat";

// A text pane that receives the lines of one section, in Windows-1251.
class ResultPane {
public:
    virtual ~ResultPane() = default;
    virtual void clear() = 0;
    virtual void appendLine(std::string_view line) = 0;
};

// Splits a data file into physical lines. A line ends at LF; CR characters are dropped; a last
// line without a line end still counts. Ctrl-Z ends the file wherever it stands: text before it
// on its line is still a line. A failed read is taken as the end of the file.
class DataFileLines {
public:
    explicit DataFileLines(std::istream& in)
        : m_in(in)
    {
    }

    bool next(std::string& line);

private:
    std::istream& m_in;
    bool m_ended = false;
};

// Turns a physical line into the text it carries: trimmed, Base64-decoded, trimmed again.
// Throws DecodeError when the trimmed line's length is not a multiple of 4.
std::string logicalLine(std::string_view physicalLine);

// Appends the lines of the first section marked with the key to the pane. The section runs up
// to the next line that starts with "@" and differs from the key, or to the end of the file.
void ReadSection(std::istream& in, const SectionKey& key, ResultPane& pane);

// Opens the file afresh for one pass; a file that cannot be opened, or that is no regular
// file, reads as empty.
void ReadSection(const std::filesystem::path& file, const SectionKey& key, ResultPane& pane);

} // namespace zodra
