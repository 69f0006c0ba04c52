#include "common/drawing_layer.h"

#include "common/glyph_blend.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zodra {

namespace {

// How far a glyph may reach past its cells, either side, in window pixels.
constexpr int kReach = 2;
// Texts are placed to a 64th of a pixel of the layer: at a scale like 1.1 every place would
// otherwise lie a little differently within its pixel, and need a stamp of its own.
constexpr qreal kPlaces = 64;

// The smallest rectangle that holds every pixel of the alpha-only image that is not 0.
QRect inkedPart(const QImage& alpha)
{
    QRect inked;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (line[x] != 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

} // namespace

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

const ShapedText::Stamp& ShapedText::stamp(qreal ratio, const QPointF& phase) const
{
    for (const Stamp& stamp : m_stamps) {
        if (stamp.ratio == ratio && stamp.phase == phase)
            return stamp;
    }
    // The window has moved to a screen of another scale: the old stamps are of no more use.
    // At a scale like 1.2 the texts fall at a few places within a pixel; the stamps of the
    // places least recently new make way, so that a text never keeps many.
    std::erase_if(m_stamps, [ratio](const Stamp& stamp) { return stamp.ratio != ratio; });
    if (m_stamps.size() == kStampsKept)
        m_stamps.erase(m_stamps.begin());
    const QSizeF reach = QSizeF(m_cells.width() + 2 * kReach, m_cells.height()) * ratio;
    // Drawn as on the layer, at the same place within a pixel, in white on nothing: what the
    // cells fill, then what the glyphs cover, is the drawing's alpha, all it holds.
    QImage drawing(QRectF(phase, reach).toAlignedRect().size(), QImage::Format_Alpha8);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(0);
    const QPointF toCells = phase / ratio + QPointF(kReach, 0);
    QPainter painter(&drawing);
    painter.translate(toCells);
    painter.fillRect(QRect(QPoint(), m_cells), Qt::white);
    painter.end();
    const QRect cells = inkedPart(drawing);

    drawing.fill(0);
    painter.begin(&drawing);
    painter.translate(toCells);
    painter.setPen(Qt::white);
    for (const QGlyphRun& run : m_glyphs)
        painter.drawGlyphRun(QPointF(), run);
    painter.end();
    return m_stamps.emplace_back(
        Stamp { ratio, phase, cells, inkedPart(drawing), std::move(drawing) });
}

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
    const QRect reach = QRect(position, text.cells()).adjusted(-kReach, 0, kReach, 0);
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
