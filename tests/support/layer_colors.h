// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <set>

namespace zodra::testing {

// The glyph colours inside a cell of a drawing layer: opaque pixels other than the cell's
// black fill. Edges of glyphs are blends into black; their cores carry the drawn colour.
inline std::set<QRgb> glyphColors(const QImage& layer, const QRect& cell)
{
    std::set<QRgb> colors;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qAlpha(layer.pixel(x, y)) == 255 && layer.pixel(x, y) != qRgb(0, 0, 0))
                colors.insert(layer.pixel(x, y));
    return colors;
}

} // namespace zodra::testing
