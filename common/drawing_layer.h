#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

class QWidget;

namespace zodra {

// What the animations draw on a window: titles, letters, the marquee and the rotating picture.
// The window paints it above its own shapes and pictures and below its child controls.
// Drawings stay until drawn over or until the window is shown anew, when the layer is cleared.
class DrawingLayer {
public:
    // The layer covers the window's client area, of the given size. On a scaled display it
    // holds as many pixels as the screen shows of that area, so that what is drawn stays sharp.
    DrawingLayer(QWidget* window, const QSize& size);

    void clear();

    // A picture, its top-left corner at the position, in the size its device pixel ratio gives.
    void drawImage(const QPoint& position, const QImage& image);

    // One burst of text in one font, such as a tick of an animation. Every character cell
    // (advance width by cell height) is filled with opaque black before its glyph, so a run of
    // spaces blanks an area. A text's position is the top-left corner of its first cell.
    class TextBurst {
    public:
        TextBurst(DrawingLayer& layer, const QFont& font);
        ~TextBurst();
        TextBurst(const TextBurst&) = delete;
        TextBurst& operator=(const TextBurst&) = delete;

        void draw(const QPoint& position, const QString& text, const QColor& color);

    private:
        DrawingLayer& m_layer;
        QPainter m_painter;
        QFontMetrics m_metrics;
        QRect m_drawn;
    };

    // In the screen's pixels: at a scale factor of 1, one pixel to a window pixel. Null until
    // something has been drawn or the layer cleared.
    const QImage& image() const { return m_image; }

    // Paints the part of the layer within the area, for the window's paintEvent.
    void paint(QPainter& painter, const QRect& area) const;

private:
    void changed(const QRect& area);
    // A transparent image at the window's present pixel ratio.
    void allocate();
    // The image, made now if it has not been.
    QImage& pixels();

    QWidget* m_window;
    QSize m_size;
    QImage m_image;
};

} // namespace zodra
