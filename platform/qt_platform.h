// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the Qt platform the viewer starts on where the person has chosen none.
#pragma once

#include <functional>
#include <string>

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

// Called first thing in main(), before the application object reads QT_QPA_PLATFORM.
void chooseQtPlatform();

} // namespace zodra
