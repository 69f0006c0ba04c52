// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_platform.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zodra {
namespace {

// Checks how a Qt platform name is chosen from the environment and how that name is put on the
// command line. Both halves are tables run as parameterized tests, one row a test. The first
// answers the lookups of qtPlatformFor from a row's map, so the session the tests run in does not
// sway the result; the second builds an argv from a row and compares what QtCommandLine holds. An
// empty platform name means the same in both: Qt is left to choose, and no arguments are added.
struct PlatformCase {
    const char* name;
    // A name not in the map reads as unset, a null pointer, not as an empty value.
    std::map<std::string, std::string> environment;
    // The answer given if the X display is tried. Rows with no DISPLAY have true here too, so a
    // reachable display alone must not lead to xcb.
    bool xReachable;
    const char* platform; // empty: Qt's own choice
    friend void PrintTo(const PlatformCase& value, std::ostream* out) { *out << value.name; }
};

// The desktop variable is a colon-separated list: "ubuntu:GNOME" and "GNOME-Classic:GNOME" have
// GNOME as a whole entry and expect xcb, while "gnome-flashback-x" merely resembles it and expects
// Qt's choice.
const PlatformCase kCases[] = {
    { "gnome_on_wayland_with_xwayland",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "GNOME" },
            { "WAYLAND_DISPLAY", "wayland-0" }, { "DISPLAY", ":0" } },
        true, "xcb" },
    { "ubuntus_gnome_on_wayland",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "ubuntu:GNOME" },
            { "DISPLAY", ":0" } },
        true, "xcb" },
    { "gnome_classic_on_wayland",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME" },
            { "DISPLAY", ":0" } },
        true, "xcb" },
    { "wayland_known_by_its_socket_alone",
        { { "XDG_CURRENT_DESKTOP", "GNOME" }, { "WAYLAND_DISPLAY", "wayland-0" },
            { "DISPLAY", ":0" } },
        true, "xcb" },
    { "the_persons_choice_wins",
        { { "QT_QPA_PLATFORM", "wayland" }, { "XDG_SESSION_TYPE", "wayland" },
            { "XDG_CURRENT_DESKTOP", "GNOME" }, { "DISPLAY", ":0" } },
        true, "" },
    { "gnome_without_xwayland",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "GNOME" } }, true, "" },
    { "gnome_whose_x_display_does_not_answer",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "GNOME" },
            { "DISPLAY", ":0" } },
        false, "" },
    { "gnome_on_x11",
        { { "XDG_SESSION_TYPE", "x11" }, { "XDG_CURRENT_DESKTOP", "GNOME" }, { "DISPLAY", ":0" } },
        true, "" },
    { "kde_on_wayland",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "KDE" },
            { "DISPLAY", ":0" } },
        true, "" },
    { "sway", { { "XDG_CURRENT_DESKTOP", "sway" }, { "WAYLAND_DISPLAY", "wayland-1" } }, true, "" },
    { "a_desktop_only_named_like_gnome",
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_CURRENT_DESKTOP", "gnome-flashback-x" },
            { "DISPLAY", ":0" } },
        true, "" },
    { "nothing_set", {}, true, "" },
};

class QtPlatformChoice : public ::testing::TestWithParam<PlatformCase> { };

TEST_P(QtPlatformChoice, FollowsTheSessionTheDesktopAndThePersonsChoice)
{
    const PlatformCase& row = GetParam();
    bool asked = false;
    const std::string platform = qtPlatformFor(
        [&](const char* name) -> const char* {
            const auto found = row.environment.find(name);
            // The pointer leads into the row's own string, which outlives the call.
            return found == row.environment.end() ? nullptr : found->second.c_str();
        },
        [&] {
            // Noted so that the checks below can tell whether the display was tried at all.
            asked = true;
            return row.xReachable;
        });
    EXPECT_EQ(platform, row.platform);
    // The display is only connected to where it would be used: a round trip saved elsewhere.
    if (asked) {
        EXPECT_TRUE(row.environment.count("DISPLAY"));
        EXPECT_FALSE(row.environment.count("QT_QPA_PLATFORM"));
    }
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique in
// the suite.
INSTANTIATE_TEST_SUITE_P(Environments, QtPlatformChoice, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* platform;
    // The closing null pointer is not listed; the test checks it apart.
    std::vector<std::string> expected;
    friend void PrintTo(const CommandLineCase& value, std::ostream* out) { *out << value.name; }
};

class QtPlatformCommandLine : public ::testing::TestWithParam<CommandLineCase> { };

// The platform reaches Qt on the command line, never through the environment that the
// programs the viewer starts inherit; one the person gives later on the line still wins, as Qt
// takes the last.
TEST_P(QtPlatformCommandLine, PutsThePlatformFirstAndLeavesTheEnvironmentAlone)
{
    const CommandLineCase& row = GetParam();
    const QByteArray environmentBefore = qgetenv("QT_QPA_PLATFORM");
    // A copy, since argv needs writable characters and the row is const. The pointers below lead
    // into these strings, so the vector must not change after they are taken.
    std::vector<std::string> arguments = row.arguments;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // Added after the arguments and left out of the count passed on, as for main.
    argv.push_back(nullptr);

    QtCommandLine commandLine(static_cast<int>(arguments.size()), argv.data(), row.platform);
    // Stops the test on a mismatch, as the loop below indexes the expected list by argc.
    ASSERT_EQ(commandLine.argc(), static_cast<int>(row.expected.size()));
    for (int i = 0; i < commandLine.argc(); ++i)
        EXPECT_EQ(commandLine.argv()[i], row.expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(commandLine.argv()[commandLine.argc()], nullptr);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), environmentBefore);
}

// In the last row four arguments and "xcb" give six: the pair goes in at 1 and 2, the person's own
// moves to 3 and 4, and argv[6] is null.
INSTANTIATE_TEST_SUITE_P(Arguments, QtPlatformCommandLine,
    ::testing::Values(CommandLineCase { "qts_own_choice", { "Zodra" }, "", { "Zodra" } },
        CommandLineCase { "qts_own_choice_with_arguments", { "Zodra", "-style", "Fusion" }, "",
            { "Zodra", "-style", "Fusion" } },
        CommandLineCase { "x11_chosen", { "Zodra" }, "xcb", { "Zodra", "-platform", "xcb" } },
        CommandLineCase { "x11_chosen_before_the_persons_arguments",
            { "./zodra", "-platform", "wayland", "-reverse" }, "xcb",
            { "./zodra", "-platform", "xcb", "-platform", "wayland", "-reverse" } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
