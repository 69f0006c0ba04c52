// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's title empty for the window manager or the Wayland compositor.
#pragma once

class QWidget;

namespace zodra {

// Qt gives the window manager or the compositor the program's name when a window's title is
// empty, so the title bar would read "Zodra". Behind Qt the title is emptied each time the
// window shows: on X, once the window exists and before it is mapped; on Wayland, once the
// window has its toplevel. Other platforms get the title as Qt makes it.
void keepTitleEmptyForWindowManager(QWidget* window);

} // namespace zodra
