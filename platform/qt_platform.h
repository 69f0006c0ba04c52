// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the Qt platform the viewer starts on where the person has chosen none.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zodra {

// The platform to ask Qt for, or nothing for Qt's own choice. On a GNOME session on Wayland,
// with an X display to reach, the viewer runs on X11 through XWayland, as Qt 5 did by design:
// mutter draws no title bars for Wayland clients, so Qt would draw its own, with a maximize
// button that does nothing, and mutter would place the windows itself. Through XWayland mutter
// draws its own title bar, offers no maximize for a fixed-size window and keeps the program's
// centring. QT_QPA_PLATFORM, when set, always wins. The environment is read through variable(),
// which gives null for a variable that is not set; xReachable() tells whether the X display
// can be connected to, and is asked only when the rest points to X11.
std::string qtPlatformFor(const std::function<const char*(const char*)>& variable,
    const std::function<bool()>& xReachable);

// The command line to make the application with: the program's own, with "-platform NAME" in
// front of the rest where a platform is given, so that a -platform of the person's own, later
// on the line, still wins. The platform goes to Qt as an argument, not in the environment:
// the programs the viewer starts (the browser the site label opens through xdg-open) inherit
// the environment, and must make their own choice in the session as it is. It lives as long
// as the application, which keeps the arguments and takes its own out of them.
class QtCommandLine {
public:
    QtCommandLine(int argc, char** argv, const std::string& platform);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_argv.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
    int m_argc = 0;
};

// Called first thing in main(), before the application is made with what it gives: the
// program's arguments and the platform qtPlatformFor() picks in the environment.
QtCommandLine chooseQtPlatform(int argc, char** argv);

} // namespace zodra
