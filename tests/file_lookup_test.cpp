// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_lookup.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zodra {
namespace {

struct LookupCase {
    const char* name;
    bool inCurrentFolder;
    bool installed;
    const char* found; // "here", "installed" or "name" (the bare name: in neither place)
    friend void PrintTo(const LookupCase& value, std::ostream* out) { *out << value.name; }
};

// Each test moves to a folder of its own and back.
class FileLookup : public ::testing::Test {
protected:
    void SetUp() override { m_previous = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

class FindFile : public FileLookup, public ::testing::WithParamInterface<LookupCase> { };

// An installation as a package lays it out: the program in bin, its files in share/zodra; the
// person's terminal is in a folder of its own.
TEST_P(FindFile, LooksInTheCurrentFolderThenInTheInstallation)
{
    const LookupCase& row = GetParam();
    testing::TempDir root;
    std::filesystem::create_directories(root / "usr/share/zodra");
    std::filesystem::create_directories(root / "home");
    const auto executable = root / "usr/bin/Zodra";
    if (row.installed)
        testing::writeFile(root / "usr/share/zodra/Zodra.dat", "installed");
    if (row.inCurrentFolder)
        testing::writeFile(root / "home/Zodra.dat", "here");
    std::filesystem::current_path(root / "home");

    const std::filesystem::path found = findFile("Zodra.dat", executable);
    const std::string expected = row.found;
    if (expected == "installed") {
        EXPECT_TRUE(std::filesystem::equivalent(found, root / "usr/share/zodra/Zodra.dat"))
            << found;
    } else {
        EXPECT_EQ(found, std::filesystem::path("Zodra.dat"));
        EXPECT_EQ(std::filesystem::exists(found), expected == "here");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FindFile,
    ::testing::Values(LookupCase { "only_here", true, false, "here" },
        LookupCase { "only_installed", false, true, "installed" },
        LookupCase { "both_here_first", true, true, "here" },
        LookupCase { "neither", false, false, "name" }),
    [](const auto& info) { return std::string(info.param.name); });

// A folder of that name in the current folder is no file: the installed one is found.
TEST_F(FileLookup, SkipsAFolderOfThatName)
{
    testing::TempDir root;
    std::filesystem::create_directories(root / "usr/share/zodra");
    std::filesystem::create_directories(root / "home/Zodra.dat");
    testing::writeFile(root / "usr/share/zodra/Zodra.dat", "installed");
    std::filesystem::current_path(root / "home");
    EXPECT_TRUE(std::filesystem::equivalent(
        findFile("Zodra.dat", root / "usr/bin/Zodra"), root / "usr/share/zodra/Zodra.dat"));
}

} // namespace
} // namespace zodra
