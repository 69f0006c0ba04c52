// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Blends a glyph's coverage in a solid colour over premultiplied pixels, to the bit as Qt's
// raster painter blends a glyph it draws. The layer blends a text's kept coverage anew on every
// draw, which costs a small part of having the painter draw the glyphs.

#include <QRgb>
#include <QtGlobal>

namespace zodra {

// Each byte of a pixel times the coverage, over 255, rounded as Qt's drawing rounds it.
inline QRgb byteTimes(QRgb pixel, uint coverage)
{
    quint32 redBlue = (pixel & 0xff00ff) * coverage;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((pixel >> 8) & 0xff00ff) * coverage;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// Over each of the pixels, as Qt's painter draws a glyph in a solid colour: the ink (the colour,
// premultiplied) times the glyph's coverage of the pixel, over what the pixel held times what
// the glyph leaves uncovered. One byte of coverage to a pixel.
inline void blendGlyph(QRgb* pixels, const uchar* coverage, int count, QRgb ink)
{
    for (int k = 0; k < count; ++k) {
        const uint cover = coverage[k];
        if (cover == 0)
            continue;
        const QRgb glyph = cover == 255 ? ink : byteTimes(ink, cover);
        pixels[k] = glyph + byteTimes(pixels[k], qAlpha(~glyph));
    }
}

} // namespace zodra
