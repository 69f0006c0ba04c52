// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ansi_text.h"
#include "support/fixtures.h"
#include "support/process.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zodra {
namespace {

class ZodraPack : public ::testing::Test {
protected:
    testing::ToolRun pack(const std::string& source)
    {
        testing::writeFile(dir / "source.txt", source);
        return testing::runTool(ZODRA_PACK, { "-o", "Zodra.dat", "source.txt" }, dir.path());
    }
    std::string packed() const
    {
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
    EXPECT_EQ(packed(),
        testing::encodedLines(
            { "@S1", "\xce\xe2\xe5\xed \x96 \xab\xee\xe3\xee\xed\xfc\xbb", "", text }));

    const auto decoded = testing::runTool(ZODRA_PACK, { "--decode", "Zodra.dat" }, dir.path());
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.out, QString::fromStdString(source));
}

TEST_F(ZodraPack, RefusesLinesTheDataFileCouldNotCarryExactly)
{
    for (const char* source : { "@S1\nЛев 中\n", "@S1\n Лев\n", "@S1\nЛев\t\n" }) {
        const auto run = pack(source);
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_TRUE(run.err.contains("source.txt:2:")) << run.err.toStdString();
    }
}

TEST_F(ZodraPack, DecodeNamesTheLineThatCannotBeDecoded)
{
    testing::writeFile(dir / "Zodra.dat", testing::encodedLines({ "@S1" }) + "QUJ\n");
    const auto run = testing::runTool(ZODRA_PACK, { "--decode", "Zodra.dat" }, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Zodra.dat:2: Uneven size in DecodeToStream."))
        << run.err.toStdString();
}

} // namespace
} // namespace zodra
