// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a drawing layer keeps its pixels: in plates, disjoint rectangles of pixels made only
// where something is drawn, that grow and merge as drawings reach past them.

#include <QImage>
#include <QRect>
#include <vector>

namespace zodra {

// The animations keep drawing in the same few places (the title, the marquee's band, the
// wheel), so a few plates hold all they draw, a small part of a whole window's pixels.
class PlateStore {
public:
    struct Plate {
        QRect pixels; // where it lies among the layer's pixels
        QImage image; // premultiplied, transparent where nothing has been drawn
    };

    // Lets go of every plate. Those made from now on have the device pixel ratio given: the
    // layer's pixels to a window pixel.
    void clear(qreal ratio);

    // The plate that holds all these pixels, made or grown if need be. A plate made or grown
    // takes in every plate it would overlap, their pixels with it, so that plates stay disjoint
    // and a drawing lands on one plate. Valid until the next call.
    Plate& plateFor(const QRect& pixels);

    const std::vector<Plate>& plates() const { return m_plates; }

private:
    qreal m_ratio = 1;
    std::vector<Plate> m_plates;
};

} // namespace zodra
