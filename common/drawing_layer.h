// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/plate_store.h"
#include "common/shaped_text.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

class QWidget;

namespace zodra {

// What the animations draw on a window: titles, letters, the marquee and the rotating picture.
// The window paints it above its own shapes and pictures and below its child controls.
// Drawings stay until drawn over or until the window is shown anew, when the layer is cleared.
// Only where something has been drawn does the layer hold pixels, in the plates of its store.
class DrawingLayer {
public:
    // The layer covers the window's client area, of the given size. On a scaled display it
    // holds as many pixels as the screen shows of that area, so that what is drawn stays sharp.
    DrawingLayer(QWidget* window, const QSize& size);

    void clear();

    // A picture, its top-left corner at the position, in the size its device pixel ratio gives.
    void drawImage(const QPoint& position, const QImage& image);

    // Lets the writer write a picture straight into the layer's own pixels, its top-left corner
    // at the position: the picture is then on the layer as drawImage() would have put it, and
    // never needs an image of its own. The picture has the given size in its own pixels, so
    // many to a window pixel; the writer gets an image of that size to fill with opaque colours,
    // valid only during the call. Returns false, having done nothing, where the picture's pixels
    // are not the layer's (another ratio), would not fall on whole pixels of the layer, or would
    // reach out of the window.
    template <typename Writer>
    bool writeInPlace(const QPoint& position, const QSize& pixels, qreal ratio, Writer&& writer)
    {
        QRect area;
        QImage view = viewOf(position, pixels, ratio, area);
        if (view.isNull())
            return false;
        writer(view);
        changed(area);
        return true;
    }

    // One burst of texts, such as a tick of an animation, repainted together when it ends.
    // Every character cell (advance width by cell height) is filled with opaque black before its
    // glyph, so a run of spaces blanks an area. A text's position is the top-left corner of its
    // first cell. A glyph is kept within its cells and 2 pixels either side of them; whatever of
    // it reaches farther is cut off. The pixels are those Qt's painter draws, in an opaque colour.
    class TextBurst {
    public:
        explicit TextBurst(DrawingLayer& layer);
        ~TextBurst();
        TextBurst(const TextBurst&) = delete;
        TextBurst& operator=(const TextBurst&) = delete;

        void draw(const QPoint& position, const ShapedText& text, const QColor& color);

    private:
        DrawingLayer& m_layer;
        QRect m_drawn;
    };

    // Paints the part of the layer within the area, for the window's paintEvent.
    void paint(QPainter& painter, const QRect& area) const;

private:
    void changed(const QRect& area);
    // The screen's pixels that show the area of the window, within the window.
    QRect screenPixels(const QRect& area);
    // The layer's own pixels where the picture would go, and the area of the window it covers;
    // null where writeInPlace() refuses.
    QImage viewOf(const QPoint& position, const QSize& pixels, qreal ratio, QRect& area);
    // The plates' pixels to a window pixel, settled when first needed.
    qreal ratio();

    QWidget* m_window;
    QSize m_size;
    // Of the screen the window was on when the layer was last cleared or first drawn on: the
    // plates' pixels to a window pixel.
    qreal m_ratio = 0;
    PlateStore m_plates;
};

} // namespace zodra
