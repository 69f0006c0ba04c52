// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text made ready to be drawn many times: shaped once, and for each place within a pixel it
// is drawn at, its coverage drawn once.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

class QPaintDevice;

namespace zodra {

// The device texts are shaped and measured on: a 96 dpi image, as the drawing layers are.
const QPaintDevice& textDevice();

// A text shaped once in one font, to be drawn many times: finding the glyphs and their places
// costs far more than drawing them, and the animations draw the same letters every tick.
// Shaped as text drawn at a point is, on the layers' 96 dpi.
class ShapedText {
public:
    // How far a glyph may reach past its cells, either side, in window pixels: a drawing keeps
    // the glyphs within this reach and cuts off whatever of them lies farther.
    static constexpr int kReach = 2;

    ShapedText(const QString& text, const QFont& font);

    // The text's character cells together: its advance by the font's height, in whole pixels.
    QSize cells() const { return m_cells; }

    // What drawing the text leaves on a layer, in the layer's pixels: which of them its cells
    // blank, and how much of each its glyphs cover. Pixels start at the corner of the text's
    // reach (its cells and kReach pixels either side), which lies the phase, a fraction of a
    // pixel, into the first one. Made by drawing the text once; every draw after that only
    // blends in its colour, which costs a small part of drawing the glyphs anew.
    struct Stamp {
        qreal ratio;
        QPointF phase;
        QRect cells;
        QRect glyphs; // the pixels the glyphs cover at all
        QImage coverage; // one byte a pixel
    };
    // The stamp for a layer of the ratio (its pixels to a window pixel), made if need be. Valid
    // until the next call.
    const Stamp& stamp(qreal ratio, const QPointF& phase) const;

private:
    // Placed from the top-left corner of the first cell, on the font's whole-pixel baseline.
    QList<QGlyphRun> m_glyphs;
    QSize m_cells;
    // At scale 1 or 2 a text is drawn at whole pixels: one stamp, kept. At other scales a
    // few, the most that fall within a pixel at the places the animations use.
    static constexpr std::size_t kStampsKept = 8;
    mutable std::vector<Stamp> m_stamps;
};

} // namespace zodra
