// SPDX-License-Identifier: GPL-3.0-or-later
// Puts back a fixed-size window that a decoration has maximized.
#pragma once

class QWidget;

namespace zodra {

// The windows have a fixed size and no maximize button, but some decorations offer one anyway:
// Qt's own on Wayland draws it on every window, and a window manager may offer it in its menu.
// A maximized window is put back, once the change has been handled, so that the offer does
// nothing. A desktop that insists (a shell that maximizes every window) is not fought: a window
// maximized again right after being put back is left so.
void refuseMaximizing(QWidget* window);

} // namespace zodra
