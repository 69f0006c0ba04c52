// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's frame stands when the program centres it on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zodra {

// The top-left corner of a frame of the given size centred on a screen whose panels leave the
// work area free. A frame that, centred on the whole screen, lies inside the work area stands
// there, as it always has (where there are no panels, every frame that fits the screen does).
// Any other would be partly under a panel (GNOME's top bar over the results window at 1366 x
// 768): it is centred within the work area instead, and where it is wider or taller than the
// work area its left and top edges stay inside it, so that the title bar and its buttons can
// be reached. An empty work area counts as the whole screen.
QPoint centredFramePosition(const QRect& screen, const QRect& workArea, const QSize& frame);

} // namespace zodra
