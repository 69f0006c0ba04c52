// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ansi_text.h"
#include "support/fixtures.h"
#include "support/process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>

namespace zodra {
namespace {

// Runs the packing program as a separate process in a temporary directory and checks its exit
// status, its messages and the data file it leaves. The tests put their input files there, run the
// tool and compare the result byte for byte. Status 1 stands for content that cannot be packed or
// decoded and status 2 for a wrong command line, which must also leave an existing data file as it
// was.
class ZodraPack : public ::testing::Test {
protected:
    testing::ToolRun pack(const std::string& source)
    {
        // The tool runs inside dir, so the relative name works and appears unchanged in messages
        // such as "source.txt:2:".
        testing::writeFile(dir / "source.txt", source);
        return testing::runTool(ZODRA_PACK, { "-o", "Zodra.dat", "source.txt" }, dir.path());
    }
    std::string packed() const
    {
        // Binary mode keeps the bytes exact. A data file that is absent reads as an empty string,
        // which fails a comparison with real content.
        std::ifstream in(dir / "Zodra.dat", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    testing::TempDir dir;
};

TEST_F(ZodraPack, EncodesEachLineInTheCodePageAndDecodesItBack)
{
    static constexpr AnsiText text { "Текст." };
    const std::string source = "@S1\nОвен – «огонь»\n\nТекст.\n";
    ASSERT_EQ(pack(source).status, 0);
    // The escapes spell the second line in Windows-1251: 0x96 is the en dash, 0xAB and 0xBB are
    // the angle quotes. The empty third line must keep its place.
    EXPECT_EQ(packed(),
        testing::encodedLines(
            { "@S1", "\xce\xe2\xe5\xed \x96 \xab\xee\xe3\xee\xed\xfc\xbb", "", text }));

    const auto decoded = testing::runTool(ZODRA_PACK, { "--decode", "Zodra.dat" }, dir.path());
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.out, QString::fromStdString(source));
}

TEST_F(ZodraPack, RefusesLinesTheDataFileCouldNotCarryExactly)
{
    // One row for each reason to refuse: a character outside the code page, a leading blank and a
    // trailing tab. The bad line is the second in each, hence the 2 in the expected place.
    for (const char* source : { "@S1\nЛев 中\n", "@S1\n Лев\n", "@S1\nЛев\t\n" }) {
        const auto run = pack(source);
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_TRUE(run.err.contains("source.txt:2:")) << run.err.toStdString();
    }
}

TEST_F(ZodraPack, DecodeNamesTheLineThatCannotBeDecoded)
{
    // Base64 comes in groups of four characters, so the three of "QUJ" cannot be decoded. The
    // valid line before it shows that the count starts at 1.
    testing::writeFile(dir / "Zodra.dat", testing::encodedLines({ "@S1" }) + "QUJ\n");
    const auto run = testing::runTool(ZODRA_PACK, { "--decode", "Zodra.dat" }, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Zodra.dat:2: Uneven size in DecodeToStream."))
        << run.err.toStdString();
}

// The options as GNU programs take them: -o's value joined to it, and the options anywhere.
TEST_F(ZodraPack, TakesItsOptionsAnywhereOnTheLine)
{
    ASSERT_EQ(pack("@S1\nЛев\n").status, 0);
    const std::string expected = packed();
    const QStringList argumentLists[]
        = { { "source.txt", "-o", "Zodra.dat" }, { "-oZodra.dat", "source.txt" } };
    for (const QStringList& arguments : argumentLists) {
        // Without this, a run that wrote nothing would pass on the file left by the run before.
        std::filesystem::remove(dir / "Zodra.dat");
        const auto run = testing::runTool(ZODRA_PACK, arguments, dir.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(packed(), expected) << arguments.join(u' ').toStdString();
    }
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* message; // what stderr starts with
    friend void PrintTo(const UsageCase& value, std::ostream* out) { *out << value.name; }
};

// ZodraPack already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ZodraPackUsage : public ZodraPack, public ::testing::WithParamInterface<UsageCase> { };

TEST_P(ZodraPackUsage, RefusesACommandLineItCannotTakeAndWritesNothing)
{
    const UsageCase& row = GetParam();
    testing::writeFile(dir / "source.txt", "@S1\nЛев\n");
    // Both files named by the rows exist and are valid, so a failure can come only from the
    // command line. This one also serves as the content that must survive.
    testing::writeFile(dir / "Zodra.dat", testing::encodedLines({ "@S1" }));
    const auto run = testing::runTool(ZODRA_PACK, row.arguments, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(row.message))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: zodra-pack -o DATAFILE SOURCE...\n"
                                                "  or:  zodra-pack --decode DATAFILE\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
    EXPECT_EQ(packed(), testing::encodedLines({ "@S1" }));
}

// The first two rows have no complaint of their own, so their stderr starts directly with the
// usage text.
INSTANTIATE_TEST_SUITE_P(Cases, ZodraPackUsage,
    ::testing::Values(UsageCase { "nothing", {}, "Usage: zodra-pack" },
        UsageCase { "sources_alone", { "source.txt" }, "Usage: zodra-pack" },
        UsageCase { "o_without_its_value", { "-o" }, "zodra-pack: Missing value after '-o'.\n" },
        UsageCase {
            "o_without_a_source", { "-o", "out.dat" }, "zodra-pack: -o DATAFILE wants a SOURCE" },
        UsageCase { "decode_without_a_file", { "--decode" }, "zodra-pack: --decode reads one" },
        UsageCase { "decode_of_two_files", { "--decode", "Zodra.dat", "source.txt" },
            "zodra-pack: --decode reads one" },
        UsageCase { "packing_and_decoding_at_once", { "-o", "out.dat", "--decode", "Zodra.dat" },
            "zodra-pack: -o and --decode do not go" },
        UsageCase { "unknown_option", { "-o", "out.dat", "--force", "source.txt" },
            "zodra-pack: Unknown option 'force'.\n" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
