// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/drawing_layer.h"

#include "common/glyph_blend.h"

#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zodra {

namespace {

// Texts are placed to a 64th of a pixel of the layer: at a scale like 1.1 every place would
// otherwise lie a little differently within its pixel, and need a stamp of its own.
constexpr qreal kPlaces = 64;

} // namespace

// The pixels are made when something is first drawn: a window that stays hidden (the results
// window until the first request) holds none.
DrawingLayer::DrawingLayer(QWidget* window, const QSize& size)
    : m_window(window)
    , m_size(size)
{
}

void DrawingLayer::clear()
{
    // The window may have moved to a screen of another scale since it was last shown.
    m_ratio = m_window->devicePixelRatioF();
    m_plates.clear(m_ratio);
    changed(QRect(QPoint(), m_size));
}

qreal DrawingLayer::ratio()
{
    if (m_ratio == 0) {
        m_ratio = m_window->devicePixelRatioF();
        m_plates.clear(m_ratio);
    }
    return m_ratio;
}

QRect DrawingLayer::screenPixels(const QRect& area)
{
    ratio();
    if (m_ratio == 1)
        return area & QRect(QPoint(), m_size);
    const auto scaled = [this](const QRect& rect) {
        return QRectF(QPointF(rect.topLeft()) * m_ratio, QSizeF(rect.size()) * m_ratio)
            .toAlignedRect();
    };
    return scaled(area) & QRect(QPoint(), (QSizeF(m_size) * m_ratio).toSize());
}

void DrawingLayer::drawImage(const QPoint& position, const QImage& image)
{
    // At a fractional scale a picture may end inside a window pixel: that pixel is repainted too.
    const QRect area = QRectF(position, image.deviceIndependentSize()).toAlignedRect();
    const QRect pixels = screenPixels(area);
    if (pixels.isEmpty())
        return;
    PlateStore::Plate& plate = m_plates.plateFor(pixels);
    QPainter painter(&plate.image);
    // Window pixels, as on one image the size of the window.
    painter.translate(-QPointF(plate.pixels.topLeft()) / m_ratio);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(position, image);
    painter.end();
    changed(area);
}

QImage DrawingLayer::viewOf(const QPoint& position, const QSize& pixels, qreal ratio, QRect& area)
{
    if (ratio != this->ratio() || pixels.isEmpty())
        return {};
    area = QRectF(position, QSizeF(pixels) / ratio).toAlignedRect();
    const QRect target = screenPixels(area);
    if (target.size() != pixels || QPointF(target.topLeft()) != QPointF(position) * ratio)
        return {};
    PlateStore::Plate& plate = m_plates.plateFor(target);
    const QPoint at = target.topLeft() - plate.pixels.topLeft();
    QImage view(plate.image.scanLine(at.y()) + qsizetype(at.x()) * 4, pixels.width(),
        pixels.height(), plate.image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(ratio);
    return view;
}

void DrawingLayer::paint(QPainter& painter, const QRect& area) const
{
    for (const PlateStore::Plate& plate : m_plates.plates()) {
        // At scale 1 a plate is copied pixel for pixel, the cheapest way there is.
        if (m_ratio == 1) {
            const QRect part = plate.pixels & area;
            if (!part.isEmpty())
                painter.drawImage(
                    part.topLeft(), plate.image, part.translated(-plate.pixels.topLeft()));
            continue;
        }
        const QRectF where(
            QPointF(plate.pixels.topLeft()) / m_ratio, QSizeF(plate.pixels.size()) / m_ratio);
        if (where.intersects(area))
            painter.drawImage(where, plate.image);
    }
}

void DrawingLayer::changed(const QRect& area)
{
    m_window->update(area);
}

DrawingLayer::TextBurst::TextBurst(DrawingLayer& layer)
    : m_layer(layer)
{
}

DrawingLayer::TextBurst::~TextBurst()
{
    if (!m_drawn.isEmpty())
        m_layer.changed(m_drawn);
}

void DrawingLayer::TextBurst::draw(
    const QPoint& position, const ShapedText& text, const QColor& color)
{
    const QRect reach
        = QRect(position, text.cells()).adjusted(-ShapedText::kReach, 0, ShapedText::kReach, 0);
    QRect pixels = m_layer.screenPixels(reach);
    if (pixels.isEmpty())
        return;
    const qreal ratio = m_layer.ratio();
    // The stamp's first pixel is the layer's pixel that holds the corner of the reach.
    const QPointF corner(std::round(reach.left() * ratio * kPlaces) / kPlaces,
        std::round(reach.top() * ratio * kPlaces) / kPlaces);
    const QPoint origin(qFloor(corner.x()), qFloor(corner.y()));
    const ShapedText::Stamp& stamp = text.stamp(ratio, corner - QPointF(origin));
    pixels &= QRect(origin, stamp.coverage.size());
    if (pixels.isEmpty())
        return;
    PlateStore::Plate& plate = m_layer.m_plates.plateFor(pixels);

    // The plate's pixels from the left end of the area, on a line of the layer.
    const auto plateLine = [&plate](int y, int left) {
        return reinterpret_cast<QRgb*>(plate.image.scanLine(y - plate.pixels.top()))
            + (left - plate.pixels.left());
    };
    const QRect blank = stamp.cells.translated(origin) & pixels;
    for (int y = blank.top(); y <= blank.bottom(); ++y)
        std::fill_n(plateLine(y, blank.left()), blank.width(), QRgb(0xff000000));
    const QRgb ink = qPremultiply(color.rgba());
    const QRect glyphs = stamp.glyphs.translated(origin) & pixels;
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y) {
        blendGlyph(plateLine(y, glyphs.left()),
            stamp.coverage.constScanLine(y - origin.y()) + (glyphs.left() - origin.x()),
            glyphs.width(), ink);
    }
    m_drawn |= reach;
}

} // namespace zodra
