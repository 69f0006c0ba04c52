#include "common/drawing_layer.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QWidget>

namespace zodra {

const QPaintDevice& DrawingLayer::textDevice()
{
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

ShapedText::ShapedText(const QString& text, const QFont& font)
{
    const QPaintDevice* device = &DrawingLayer::textDevice();
    const QFontMetrics metrics(font, device);
    m_cells = QSize(metrics.horizontalAdvance(text), metrics.height());

    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF());
    layout.endLayout();
    // Text drawn at a point has its baseline the font's ascent in whole pixels below the top;
    // the layout's own is in fractions.
    const QPointF toBaseline(0, metrics.ascent() - line.ascent());
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position += toBaseline;
        run.setPositions(positions);
        m_glyphs.append(run);
    }
}

// The pixels are made when something is first drawn: a window that stays hidden (the results
// window until the first request) holds none.
DrawingLayer::DrawingLayer(QWidget* window, const QSize& size)
    : m_window(window)
    , m_size(size)
{
}

QImage& DrawingLayer::pixels()
{
    if (m_image.isNull())
        allocate();
    return m_image;
}

void DrawingLayer::allocate()
{
    const qreal ratio = m_window->devicePixelRatioF();
    m_image = QImage((QSizeF(m_size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
}

void DrawingLayer::clear()
{
    // The window may have moved to a screen of another scale since it was last shown.
    if (m_image.isNull() || m_image.devicePixelRatio() != m_window->devicePixelRatioF())
        allocate();
    else
        m_image.fill(Qt::transparent);
    changed(QRect(QPoint(), m_size));
}

void DrawingLayer::drawImage(const QPoint& position, const QImage& image)
{
    QPainter painter(&pixels());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(position, image);
    // At a fractional scale a picture may end inside a window pixel: that pixel is repainted too.
    changed(QRectF(position, image.deviceIndependentSize()).toAlignedRect());
}

void DrawingLayer::paint(QPainter& painter, const QRect& area) const
{
    if (m_image.isNull())
        return;
    const qreal ratio = m_image.devicePixelRatio();
    // At scale 1 the layer is copied pixel for pixel, the cheapest way there is.
    if (ratio == 1) {
        painter.drawImage(area.topLeft(), m_image, area);
        return;
    }
    painter.drawImage(QRectF(area), m_image,
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void DrawingLayer::changed(const QRect& area)
{
    m_window->update(area);
}

DrawingLayer::TextBurst::TextBurst(DrawingLayer& layer)
    : m_layer(layer)
    , m_painter(&layer.pixels())
{
}

DrawingLayer::TextBurst::~TextBurst()
{
    m_painter.end();
    if (!m_drawn.isEmpty())
        m_layer.changed(m_drawn);
}

void DrawingLayer::TextBurst::draw(
    const QPoint& position, const ShapedText& text, const QColor& color)
{
    const QRect cells(position, text.cells());
    m_painter.fillRect(cells, Qt::black);
    m_painter.setPen(color);
    for (const QGlyphRun& run : text.m_glyphs)
        m_painter.drawGlyphRun(position, run);
    // A glyph may reach a little past its cell; the window repaints that too.
    m_drawn |= cells.adjusted(-2, 0, 2, 0);
}

} // namespace zodra
