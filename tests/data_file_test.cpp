// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base64.h"
#include "engine/data_file.h"
#include "support/fixtures.h"
#include "tools/pane_lines.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zodra {
namespace {

using testing::encodedLines;
using Lines = std::vector<std::string>;

// Checks how a data file is read, from raw bytes up to a section of text. DataFileLines splits the
// bytes into physical lines, logicalLine trims and decodes one line, and ReadSection appends the
// lines under a wanted marker to a pane. Most tests read from strings in memory; the last ones use
// real paths in a temporary folder. This helper gathers lines until next() returns false.
Lines physicalLines(const std::string& bytes)
{
    std::istringstream in(bytes);
    DataFileLines reader(in);
    Lines lines;
    for (std::string line; reader.next(line);)
        lines.push_back(line);
    return lines;
}

struct LinesCase {
    const char* name;
    // GoogleTest finds this through argument-dependent lookup and prints the row's name instead of
    // its raw bytes, some of which are control characters.
    friend void PrintTo(const LinesCase& value, std::ostream* out) { *out << value.name; }
    std::string bytes;
    Lines lines;
};

class PhysicalLines : public ::testing::TestWithParam<LinesCase> { };

TEST_P(PhysicalLines, FollowTheLineEndAndCtrlZRules)
{
    EXPECT_EQ(physicalLines(GetParam().bytes), GetParam().lines);
}

// Ctrl-Z (0x1a) ends the file wherever it stands: text before it on its line is kept, and at the
// start of a line it adds no empty line. The literal is split after "ab\x1a" because the c and d
// that follow would be read as more hex digits. The NUL row gives its lengths, since a plain
// literal would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicalLines,
    ::testing::Values(LinesCase { "empty_file", "", {} },
        LinesCase { "last_line_without_end", "a\nb", { "a", "b" } },
        LinesCase { "trailing_line_end_adds_no_line", "a\n", { "a" } },
        LinesCase { "lone_line_end", "\n", { "" } },
        LinesCase { "crlf", "a\r\nb\r\n", { "a", "b" } },
        LinesCase { "cr_without_lf_is_dropped", "a\rb\n", { "ab" } },
        LinesCase { "ctrl_z_as_last_character", "a\nb\x1a", { "a", "b" } },
        LinesCase { "ctrl_z_at_start_of_line", "a\n\x1a\nb\n", { "a" } },
        LinesCase { "ctrl_z_after_crlf", "a\r\n\x1a", { "a" } },
        LinesCase { "ctrl_z_inside_line_ends_the_file",
            "ab\x1a"
            "cd\nef\n",
            { "ab" } },
        LinesCase { "nul_bytes_are_kept", std::string("a\0b\n", 4), { std::string("a\0b", 3) } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogicalLine, IgnoresBlanksAroundTheCodeAndAroundTheText)
{
    // Blanks are removed twice, first around the code and then around the decoded text.
    EXPECT_EQ(logicalLine(" \t" + encodeBase64("  text \t") + " \t\v"), "text");
    EXPECT_EQ(logicalLine(""), "");
    // Three blanks would be an uneven length if they reached the decoder, so trimming has to come
    // first.
    EXPECT_EQ(logicalLine("   "), "");
    EXPECT_THROW(logicalLine(" QUJ "), DecodeError);
}

struct SectionCase {
    const char* name;
    friend void PrintTo(const SectionCase& value, std::ostream* out) { *out << value.name; }
    std::string file;
    // The whole marker including its at sign, as in "@S1". An empty key matches nothing, not even
    // a lone "@".
    SectionKey key;
    Lines pane;
};

class Section : public ::testing::TestWithParam<SectionCase> { };

TEST_P(Section, AppendsTheLinesOfTheFirstSectionWithTheKey)
{
    std::istringstream in(GetParam().file);
    PaneLines pane;
    ReadSection(in, GetParam().key, pane);
    EXPECT_EQ(pane.lines, GetParam().pane);
}

// A decoded line that begins with an at sign is a marker. The wanted one opens the section, the
// same one again inside it is left out without closing it, and a different one closes it for good:
// with "@G1", "first", "@S1", "x", "@G1", "second" the key "@G1" gives just "first".
INSTANTIATE_TEST_SUITE_P(Cases, Section,
    ::testing::Values(SectionCase { "text_before_the_first_marker_is_ignored",
                          encodedLines({ "preface", "@S1", "one" }), "@S1", { "one" } },
        SectionCase { "section_ends_at_the_next_marker",
            encodedLines({ "@S1", "one", "two", "@S2", "three" }), "@S1", { "one", "two" } },
        SectionCase { "last_section_ends_with_the_file",
            encodedLines({ "@S1", "one", "@S2", "two", "three" }), "@S2", { "two", "three" } },
        SectionCase { "blank_lines_inside_are_kept_and_before_are_not",
            encodedLines({ "", "@S1", "", "one", "", "@S2" }), "@S1", { "", "one", "" } },
        SectionCase { "missing_key", encodedLines({ "@S1", "one" }), "@S2", {} },
        SectionCase { "empty_key", encodedLines({ "@", "one", "@S1", "two" }), "", {} },
        SectionCase { "key_is_not_a_prefix_of_another",
            encodedLines({ "@S10", "ten", "@S1", "one", "@S11" }), "@S1", { "one" } },
        SectionCase { "repeated_marker_inside_is_skipped",
            encodedLines({ "@S1", "one", "@S1", "two", "@S2" }), "@S1", { "one", "two" } },
        SectionCase { "lone_at_sign_ends_the_section", encodedLines({ "@S1", "one", "@", "two" }),
            "@S1", { "one" } },
        SectionCase { "unknown_marker_ends_the_section",
            encodedLines({ "@S1", "one", "@note", "two" }), "@S1", { "one" } },
        SectionCase { "only_the_first_section_counts",
            encodedLines({ "@G1", "first", "@S1", "x", "@G1", "second" }), "@G1", { "first" } },
        SectionCase { "markers_compare_exactly", encodedLines({ "@s1", "lower", "@S1 x", "extra" }),
            "@S1", {} },
        SectionCase { "marker_with_blanks_around_it",
            " " + encodeBase64("  @S1\t") + "\r\n" + encodeBase64("one") + "\r\n", "@S1",
            { "one" } },
        SectionCase { "interleaved_systems",
            encodedLines({ "@N1", "n", "@S1", "s", "@G1", "g", "@L1", "l" }), "@G1", { "g" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Section, StopsReadingOnceItsSectionHasEnded)
{
    // The line after the section cannot be decoded; it must never be reached.
    std::istringstream in(encodedLines({ "@S1", "one", "@S2" }) + "QUJ\n");
    PaneLines pane;
    EXPECT_NO_THROW(ReadSection(in, "@S1", pane));
    EXPECT_EQ(pane.lines, Lines { "one" });
}

TEST(Section, KeepsTheLinesBeforeALineThatCannotBeDecoded)
{
    // Lines go to the pane as they are decoded, so "one" is already there when "QUJ" throws, and
    // "two" is not reached.
    std::istringstream in(encodedLines({ "@S1", "one" }) + "QUJ\n" + encodedLines({ "two" }));
    PaneLines pane;
    EXPECT_THROW(ReadSection(in, "@S1", pane), DecodeError);
    EXPECT_EQ(pane.lines, Lines { "one" });
}

TEST(SectionFromFile, FileThatCannotBeOpenedOrReadIsEmpty)
{
    testing::TempDir dir;
    testing::makeUnopenableFile(dir / "socket");
    std::filesystem::create_directory(dir / "folder");
    for (const char* name : { "socket", "folder", "missing" }) {
        PaneLines pane;
        EXPECT_NO_THROW(ReadSection(dir / name, "", pane)) << name;
        EXPECT_TRUE(pane.lines.empty()) << name;
    }
}

// A FIFO, a socket or a device in place of the data file must not keep the program waiting for
// a writer that never comes: it reads as a file that cannot be opened.
TEST(SectionFromFile, FifoReadsAsEmptyWithoutWaiting)
{
    testing::TempDir dir;
    const auto fifo = dir / "Zodra.dat";
    testing::makeFifo(fifo);
    PaneLines pane;
    // The read runs on its own thread so that the test can stop waiting after five seconds instead
    // of hanging.
    auto pass = std::async(std::launch::async, [&] { ReadSection(fifo, "@S1", pane); });
    const bool ended = pass.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader that is still blocked must be released before pass.wait(), which has no time limit.
    if (!ended)
        testing::releaseFifoReader(fifo);
    // The thread holds references to the pane and the path, so it must end before the pane is
    // examined or either is destroyed.
    pass.wait();
    EXPECT_TRUE(ended) << "the pass waited for a writer";
    EXPECT_TRUE(pane.lines.empty());
}

TEST(SectionFromFile, EveryPassStartsAtTheFirstLine)
{
    testing::TempDir dir;
    testing::writeFile(dir / "Zodra.dat", encodedLines({ "@S1", "one", "@S2", "two" }));
    PaneLines pane;
    // The later section is read first: a second pass that went on from where this one stopped
    // would miss "@S1". The pane is not emptied between passes, hence "two" before "one".
    ReadSection(dir / "Zodra.dat", "@S2", pane);
    ReadSection(dir / "Zodra.dat", "@S1", pane);
    EXPECT_EQ(pane.lines, (Lines { "two", "one" }));
}

} // namespace
} // namespace zodra
