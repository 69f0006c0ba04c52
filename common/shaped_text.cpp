// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/shaped_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace zodra {

namespace {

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

const QPaintDevice& textDevice()
{
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

ShapedText::ShapedText(const QString& text, const QFont& font)
{
    const QPaintDevice* device = &textDevice();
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

} // namespace zodra
