// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the Qt platform the viewer starts on where the person has chosen none.
#include "platform/qt_platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace zodra {

namespace {

// Works out from the environment whether to ask Qt for xcb, and builds the argument list that
// carries the answer. chooseQtPlatform() gives qtPlatformFor() the real environment and a trial
// connection to X; an empty answer adds no argument. A variable set to an empty string counts as
// unset throughout.
bool isSet(const char* value)
{
    return value && *value;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// XDG_CURRENT_DESKTOP is a colon-separated list, such as "ubuntu:GNOME" or "GNOME-Classic:GNOME".
bool namesGnome(const char* desktops)
{
    if (!isSet(desktops))
        return false;
    const std::string list = lowerCase(desktops);
    std::string_view rest = list;
    // Whole entries are compared: "ubuntu:gnome" matches on the second turn, "gnome-classic" alone
    // never.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (rest.substr(0, colon) == "gnome")
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

bool canConnectToX()
{
    // xcb_connect() returns an object even on failure, and that too must be disconnected.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

std::string qtPlatformFor(const std::function<const char*(const char*)>& variable,
    const std::function<bool()>& xReachable)
{
    if (isSet(variable("QT_QPA_PLATFORM")))
        return {};
    const char* session = variable("XDG_SESSION_TYPE");
    // A session type that is set decides alone: with "x11", WAYLAND_DISPLAY is not looked at.
    const bool wayland
        = isSet(session) ? lowerCase(session) == "wayland" : isSet(variable("WAYLAND_DISPLAY"));
    if (!wayland || !namesGnome(variable("XDG_CURRENT_DESKTOP")) || !isSet(variable("DISPLAY")))
        return {};
    return xReachable() ? "xcb" : std::string();
}

QtCommandLine::QtCommandLine(int argc, char** argv, const std::string& platform)
    : m_arguments(argv, argv + argc)
{
    if (!platform.empty())
        m_arguments.insert(m_arguments.begin() + (argc > 0 ? 1 : 0), { "-platform", platform });
    // Pointers are taken only after the insertion, which may move the strings.
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    // Counted before the closing null, which argc leaves out.
    m_argc = static_cast<int>(m_argv.size());
    // As main() has it: some code walks argv to its null.
    m_argv.push_back(nullptr);
}

QtCommandLine chooseQtPlatform(int argc, char** argv)
{
    // Built in place in the caller, as the class cannot be copied.
    return QtCommandLine(argc, argv,
        qtPlatformFor([](const char* name) { return std::getenv(name); }, canConnectToX));
}

} // namespace zodra
