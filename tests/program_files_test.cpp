// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/program_files.h"
#include "support/fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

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

TEST(FileExists, TakesFilesButNotFolders)
{
    testing::TempDir dir;
    testing::writeFile(dir / "file", "");
    std::filesystem::create_directory(dir / "folder");
    testing::makeUnopenableFile(dir / "socket");
    EXPECT_TRUE(fileExists(dir / "file"));
    EXPECT_TRUE(fileExists(dir / "socket"));
    EXPECT_FALSE(fileExists(dir / "folder"));
    EXPECT_FALSE(fileExists(dir / "missing"));
}

struct OpenCase {
    const char* name;
    // Puts something at the path, or nothing.
    std::function<void(const std::filesystem::path&)> make;
    const char* contents; // what the opened file reads, or none: not opened
    friend void PrintTo(const OpenCase& value, std::ostream* out) { *out << value.name; }
};

class OpenRegularFile : public ::testing::TestWithParam<OpenCase> { };

// Whatever lies at the path, the call returns at once: a FIFO nobody writes to is not waited on.
TEST_P(OpenRegularFile, OpensARegularFileAndNothingElse)
{
    const OpenCase& row = GetParam();
    testing::TempDir dir;
    const auto path = dir / "Zodra.dat";
    row.make(path);
    const int descriptor = openRegularFile(path);
    if (!row.contents) {
        EXPECT_EQ(descriptor, -1);
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    ASSERT_GE(descriptor, 0);
    char bytes[16] = {};
    const ssize_t read = ::read(descriptor, bytes, sizeof(bytes));
    ::close(descriptor);
    EXPECT_EQ(std::string(bytes, read > 0 ? static_cast<std::size_t>(read) : 0), row.contents);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenRegularFile,
    ::testing::Values(OpenCase { "regular_file",
                          [](const auto& path) { testing::writeFile(path, "lines"); }, "lines" },
        OpenCase { "empty_file", [](const auto& path) { testing::writeFile(path, ""); }, "" },
        OpenCase { "link_to_a_regular_file",
            [](const auto& path) {
                testing::writeFile(path.string() + ".real", "linked");
                std::filesystem::create_symlink(path.string() + ".real", path);
            },
            "linked" },
        OpenCase { "missing", [](const auto&) {}, nullptr },
        OpenCase {
            "folder", [](const auto& path) { std::filesystem::create_directory(path); }, nullptr },
        OpenCase { "fifo", testing::makeFifo, nullptr },
        OpenCase { "socket", testing::makeUnopenableFile, nullptr },
        OpenCase { "link_to_a_device",
            [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); }, nullptr },
        OpenCase { "dangling_link",
            [](const auto& path) { std::filesystem::create_symlink("nowhere", path); }, nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
