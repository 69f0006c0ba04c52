#include "common/drawing_layer.h"

#include <QWidget>

namespace zodra {

DrawingLayer::DrawingLayer(QWidget* window, const QSize& size)
    : m_window(window)
    , m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
}

void DrawingLayer::clear()
{
    m_image.fill(Qt::transparent);
    changed(m_image.rect());
}

void DrawingLayer::drawImage(const QPoint& position, const QImage& image)
{
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(position, image);
    changed(QRect(position, image.size()));
}

void DrawingLayer::paint(QPainter& painter, const QRect& area) const
{
    painter.drawImage(area, m_image, area);
}

void DrawingLayer::changed(const QRect& area)
{
    m_window->update(area);
}

DrawingLayer::TextBurst::TextBurst(DrawingLayer& layer, const QFont& font)
    : m_layer(layer)
    , m_painter(&layer.m_image)
    , m_metrics(font, &layer.m_image)
{
    m_painter.setFont(font);
}

DrawingLayer::TextBurst::~TextBurst()
{
    m_painter.end();
    if (!m_drawn.isEmpty())
        m_layer.changed(m_drawn);
}

void DrawingLayer::TextBurst::draw(const QPoint& position, const QString& text, const QColor& color)
{
    const QRect cells(position, QSize(m_metrics.horizontalAdvance(text), m_metrics.height()));
    m_painter.fillRect(cells, Qt::black);
    m_painter.setPen(color);
    m_painter.drawText(QPoint(position.x(), position.y() + m_metrics.ascent()), text);
    // A glyph may reach a little past its cell; the window repaints that too.
    m_drawn |= cells.adjusted(-2, 0, 2, 0);
}

} // namespace zodra
