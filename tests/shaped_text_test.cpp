// SPDX-License-Identifier: GPL-3.0-or-later
// Shaped texts' stamps: what drawing a text leaves, made once and kept for the places a text is
// drawn at.

#include "common/shaped_text.h"
#include "common/title_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace zodra {
namespace {

// Whether every pixel of the coverage that is not 0 lies within the rectangle.
bool inkedOnlyWithin(const QImage& coverage, const QRect& rect)
{
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            if (coverage.constScanLine(y)[x] != 0 && !rect.contains(x, y))
                return false;
    return true;
}

// At scale 1 and 2 a text falls on whole pixels: its stamp is the text as Qt's painter draws it
// at a point, in white on nothing, its cells kReach pixels from the stamp's left edge.
TEST(ShapedText, AStampIsTheTextAsQtsPainterDrawsItAtAPoint)
{
    const QFont font = TitleFont(30, 15, 750);
    const int ascent = QFontMetrics(font, &textDevice()).ascent();
    const struct {
        const char* name;
        QString text;
        qreal ratio;
    } cases[] = {
        { "a letter", QStringLiteral("Ж"), 1 },
        { "a letter reaching past its cell", QStringLiteral("W"), 1 },
        { "words", QStringLiteral("Европейский  Китайский"), 1 },
        { "spaces", QStringLiteral("   "), 1 },
        { "a letter at scale 2", QStringLiteral("й"), 2 },
        { "words at scale 2", QStringLiteral("Славянский Цветочный"), 2 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ShapedText text(row.text, font);
        const ShapedText::Stamp& stamp = text.stamp(row.ratio, QPointF());

        const QSize reach(text.cells().width() + 2 * ShapedText::kReach, text.cells().height());
        QImage drawn(reach * row.ratio, QImage::Format_Alpha8);
        drawn.setDevicePixelRatio(row.ratio);
        drawn.fill(0);
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(ShapedText::kReach, ascent), row.text);
        painter.end();

        EXPECT_EQ(stamp.coverage, drawn);
        EXPECT_EQ(stamp.cells,
            QRect(QPoint(ShapedText::kReach, 0) * row.ratio, text.cells() * row.ratio));
        EXPECT_TRUE(inkedOnlyWithin(stamp.coverage, stamp.glyphs));
        EXPECT_EQ(stamp.glyphs.isEmpty(), row.text.trimmed().isEmpty());
    }
}

// At a scale like 1.5 a text falls at many places within a pixel, and a text keeps the stamps
// of only a few: however the places come and go, and the scale with them, a text's stamp for
// a place is the one a text shaped afresh makes there.
TEST(ShapedText, StampsKeptAreTheStampsOfTheirPlace)
{
    const QFont font = TitleFont(20, 10, 550);
    const QString words = QStringLiteral("Нумерологический Флористический");
    const ShapedText text(words, font);
    struct Place {
        qreal ratio;
        QPointF phase;
    };
    std::vector<Place> places;
    for (int k = 0; k < 12; ++k)
        places.push_back({ 1.5, QPointF(k / 12.0, (k % 3) / 3.0) });
    places.push_back({ 2, QPointF() });
    places.push_back({ 1.5, QPointF(0.5, 0) });
    for (int k = 11; k >= 0; --k)
        places.push_back({ 1.5, QPointF(k / 12.0, (k % 3) / 3.0) });

    for (std::size_t k = 0; k < places.size(); ++k) {
        const Place& place = places[k];
        const ShapedText::Stamp& kept = text.stamp(place.ratio, place.phase);
        const ShapedText afresh(words, font);
        const ShapedText::Stamp& fresh = afresh.stamp(place.ratio, place.phase);
        ASSERT_EQ(kept.ratio, place.ratio) << "place " << k;
        ASSERT_EQ(kept.phase, place.phase) << "place " << k;
        ASSERT_EQ(kept.cells, fresh.cells) << "place " << k;
        ASSERT_EQ(kept.glyphs, fresh.glyphs) << "place " << k;
        ASSERT_EQ(kept.coverage, fresh.coverage) << "place " << k;
    }
    // Where the text lies within a pixel shows in what it leaves. (A stamp is valid only until
    // the next is asked for: its coverage is kept apart.)
    const QImage atThePixelsEdge = text.stamp(1.5, QPointF()).coverage;
    EXPECT_NE(text.stamp(1.5, QPointF(0.5, 0)).coverage, atThePixelsEdge);
}

} // namespace
} // namespace zodra
