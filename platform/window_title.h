// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's title blank for the window manager or the Wayland compositor.
#pragma once

class QWidget;

namespace zodra {

// Qt gives the window manager or the compositor the program's name when a window's title is
// empty, so the title bar would read "Zodra"; and an empty title is filled in by window
// managers themselves ("Unnamed Window", "<2>"). Behind Qt the title is made blank each time
// the window shows, a title of invisible characters that is the window's own: on X, once the
// window exists and before it is mapped; on Wayland, once the window has its toplevel. Other
// platforms get the title as Qt makes it. The title Qt holds stays empty, and the window's
// accessible name is its own, so screen readers read that.
void keepTitleBlankForWindowManager(QWidget* window);

} // namespace zodra
