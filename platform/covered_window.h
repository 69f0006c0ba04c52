// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window is wholly covered by other windows, where the platform says so.
#pragma once

#include <functional>

class QObject;
class QWindow;

namespace zodra {

// Asks the platform to report when the window becomes wholly covered by other windows and when
// it no longer is; the function runs after each change, for as long as the receiver lives.
// Several receivers may watch one window. Qt asks for no such reports, and of the
// platforms only X11 gives them, and there only without a compositing manager: with one, every
// window is drawn apart from the others and none counts as covered. Elsewhere this does
// nothing. The window must exist on the platform (its native handle made).
void watchCovering(QWindow* window, QObject* receiver, std::function<void()> changed);

// Whether the window was last reported wholly covered; false where nothing reports it.
bool isCovered(const QWindow* window);

} // namespace zodra
