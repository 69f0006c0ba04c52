// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a window in the middle of its screen, frame included, the first time it shows.
#pragma once

class QWidget;

namespace zodra {

// The first time the window shows, the whole window, frame included, goes to the middle of its
// screen, clear of its panels (see centredFramePosition()); after that it stays wherever the
// person leaves it. A Wayland compositor places windows itself and ignores this.
void placeInScreenCentreOnce(QWidget* window);

} // namespace zodra
