// SPDX-License-Identifier: GPL-3.0-or-later
// Brings back the window that blocks the one the person clicks or types into.
#pragma once

namespace zodra {

// While a modal window is open, Qt drops every click and key meant for the windows it blocks,
// and says nothing. That is right while the modal window is in sight, but a desktop may let it
// be minimized (KWin on X11 and Wayland, openbox; GNOME with the program on Wayland), or let
// the blocked window take the focus from it: the person then meets a window that is shown,
// focused and deaf. So a press of a mouse button or a key meant for a blocked window brings
// the modal window that blocks it back instead, restored and active, as a click on a blocked
// window does on Windows. Called once, after the application is made; it holds for as long as
// the application lives.
void bringBackBlockingWindowOnInput();

} // namespace zodra
