#include "common/drawing_layer.h"

#include "common/glyph_blend.h"

#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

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
    m_plates.clear();
    // The window may have moved to a screen of another scale since it was last shown.
    m_ratio = m_window->devicePixelRatioF();
    changed(QRect(QPoint(), m_size));
}

qreal DrawingLayer::ratio()
{
    if (m_ratio == 0)
        m_ratio = m_window->devicePixelRatioF();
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

namespace {

// Copies the pixels of a plate into a larger image, at the offset, unchanged.
void copyPixels(QImage& to, const QPoint& offset, const QImage& from)
{
    const qsizetype bytes = qsizetype(from.width()) * 4;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(offset.y() + y) + qsizetype(offset.x()) * 4, from.constScanLine(y),
            static_cast<std::size_t>(bytes));
}

} // namespace

DrawingLayer::Plate& DrawingLayer::plateFor(const QRect& pixels)
{
    for (Plate& plate : m_plates) {
        if (plate.pixels.contains(pixels))
            return plate;
    }
    // The plates the new one would overlap are merged into it, so that plates stay disjoint
    // and a drawing lands on one plate.
    QRect merged = pixels;
    for (bool grown = true; grown;) {
        grown = false;
        for (const Plate& plate : m_plates) {
            if (plate.pixels.intersects(merged) && !merged.contains(plate.pixels)) {
                merged |= plate.pixels;
                grown = true;
            }
        }
    }
    Plate grownPlate { merged, QImage(merged.size(), QImage::Format_ARGB32_Premultiplied) };
    grownPlate.image.fill(Qt::transparent);
    grownPlate.image.setDevicePixelRatio(m_ratio);
    const auto inside = [&merged](const Plate& plate) { return merged.contains(plate.pixels); };
    for (const Plate& plate : m_plates) {
        if (inside(plate))
            copyPixels(grownPlate.image, plate.pixels.topLeft() - merged.topLeft(), plate.image);
    }
    m_plates.erase(std::remove_if(m_plates.begin(), m_plates.end(), inside), m_plates.end());
    return m_plates.emplace_back(std::move(grownPlate));
}

void DrawingLayer::drawImage(const QPoint& position, const QImage& image)
{
    // At a fractional scale a picture may end inside a window pixel: that pixel is repainted too.
    const QRect area = QRectF(position, image.deviceIndependentSize()).toAlignedRect();
    const QRect pixels = screenPixels(area);
    if (pixels.isEmpty())
        return;
    Plate& plate = plateFor(pixels);
    QPainter painter(&plate.image);
    // Window pixels, as on one image the size of the window.
    painter.translate(-QPointF(plate.pixels.topLeft()) / m_ratio);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(position, image);
    painter.end();
    changed(area);
}

qsizetype DrawingLayer::heldBytes() const
{
    qsizetype bytes = 0;
    for (const Plate& plate : m_plates)
        bytes += plate.image.sizeInBytes();
    return bytes;
}

QImage DrawingLayer::viewOf(const QPoint& position, const QSize& pixels, qreal ratio, QRect& area)
{
    if (ratio != this->ratio() || pixels.isEmpty())
        return {};
    area = QRectF(position, QSizeF(pixels) / ratio).toAlignedRect();
    const QRect target = screenPixels(area);
    if (target.size() != pixels || QPointF(target.topLeft()) != QPointF(position) * ratio)
        return {};
    Plate& plate = plateFor(target);
    const QPoint at = target.topLeft() - plate.pixels.topLeft();
    QImage view(plate.image.scanLine(at.y()) + qsizetype(at.x()) * 4, pixels.width(),
        pixels.height(), plate.image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(ratio);
    return view;
}

QImage DrawingLayer::image() const
{
    if (m_plates.empty())
        return {};
    QImage whole((QSizeF(m_size) * m_ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    for (const Plate& plate : m_plates)
        copyPixels(whole, plate.pixels.topLeft(), plate.image);
    whole.setDevicePixelRatio(m_ratio);
    return whole;
}

void DrawingLayer::paint(QPainter& painter, const QRect& area) const
{
    for (const Plate& plate : m_plates) {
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
    Plate& plate = m_layer.plateFor(pixels);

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
