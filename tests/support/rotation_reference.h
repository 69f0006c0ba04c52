// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cmath>

namespace zodra::testing {

// The angle of a frame: 0 for the first, then 0.05 more for each, added in long double and kept
// as a 32-bit float.
inline float angleOfFrame(int frame)
{
    float angle = 0;
    for (int i = 0; i < frame; ++i)
        angle = static_cast<float>(static_cast<long double>(angle) + 0.05L);
    return angle;
}

// The rotation as the formula reads, pixel by pixel, in 80-bit long double: what the fast
// rotation must match exactly, and what it is measured against.
inline QImage rotateStraightforward(const QImage& source, float angle)
{
    const int cx = source.width() / 2;
    const int cy = source.height() / 2;
    QImage destination(source.size(), QImage::Format_RGB32);
    for (int i = 0; i < source.height(); ++i) {
        for (int j = 0; j < source.width(); ++j) {
            const int dx = j - cx;
            const int dy = i - cy;
            const float r = sqrtl(static_cast<long double>(dx * dx + dy * dy));
            const long double theta = atan2l(dy, dx);
            const long long sx = llrintl(cx + r * cosl(angle + theta));
            const long long sy = llrintl(cy + r * sinl(angle + theta));
            const bool inside = sx >= 0 && sx < source.width() && sy >= 0 && sy < source.height();
            destination.setPixel(j, i, inside ? source.pixel(int(sx), int(sy)) : qRgb(0, 0, 0));
        }
    }
    return destination;
}

} // namespace zodra::testing
