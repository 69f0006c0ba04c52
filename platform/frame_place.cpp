// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's frame stands when the program centres it on its screen.
#include "platform/frame_place.h"

#include <algorithm>

namespace zodra {

namespace {

// Centred on the area; larger than the area, its left and top edges on the area's.
QPoint centredOn(const QRect& area, const QSize& frame)
{
    return { std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
        std::max(area.top(), area.top() + (area.height() - frame.height()) / 2) };
}

} // namespace

QPoint centredFramePosition(const QRect& screen, const QRect& workArea, const QSize& frame)
{
    const QPoint onScreen = centredOn(screen, frame);
    if (workArea.isEmpty() || workArea.contains(QRect(onScreen, frame)))
        return onScreen;
    return centredOn(workArea, frame);
}

} // namespace zodra
