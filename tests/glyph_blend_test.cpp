// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph blend against Qt's own painter: glyphs drawn by the painter over a background are
// the background with their coverage blended in.

#include "common/glyph_blend.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

namespace zodra {
namespace {

// What a layer's pixels may hold under a glyph, premultiplied.
struct Ground {
    const char* name;
    // Called once for each pixel. A ground that draws from the generator moves its sequence on, so
    // the order of the calls decides the picture.
    QRgb (*pixel)(QRandomGenerator&);
};
// The picture's pixels are random, but the OR sets alpha to 255, and at full alpha any colour is a
// valid premultiplied value.
constexpr Ground kGrounds[] = {
    { "nothing", [](QRandomGenerator&) { return QRgb(0); } },
    { "the cells' black", [](QRandomGenerator&) { return qRgb(0, 0, 0); } },
    { "a picture", [](QRandomGenerator& random) { return 0xff000000 | random.generate(); } },
    { "translucent drawings",
        [](QRandomGenerator& random) {
            const int alpha = random.bounded(256);
            // A premultiplied channel may not exceed its alpha, and bounded() leaves out its upper
            // limit, hence the + 1: alpha 128 gives channels from 0 to 128, and alpha 0 gives only
            // 0.
            return qRgba(random.bounded(alpha + 1), random.bounded(alpha + 1),
                random.bounded(alpha + 1), alpha);
        } },
};

QImage background(const Ground& ground, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The fixed seed makes two calls with the same ground and size return equal images, so the
    // painter and blendGlyph start from the same pixels.
    QRandomGenerator random(3);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = ground.pixel(random);
    }
    return image;
}

TEST(GlyphBlend, BlendsAsQtsPainterDrawsGlyphsInASolidColour)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(44);
    const QString text = QStringLiteral("Жфй@&Qw%");
    const QSize size(260, 60);
    const QPoint baseline(3, 46);

    // Qt's coverage of each pixel: the glyphs in white on nothing, one byte a pixel.
    QImage coverage(size, QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, so without this the coverage would contain stray
    // values.
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(baseline, text);
    // The same painter is begun again on another image below, which works only once it has ended
    // here.
    painter.end();
    std::set<uchar> levels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            levels.insert(coverage.constScanLine(y)[x]);
    // With few levels of coverage, the comparisons below could pass without trying the rounding of
    // partly covered pixels.
    ASSERT_GT(levels.size(), 200u) << "the glyphs' edges should cover nearly every level";

    const QColor inks[]
        = { Qt::white, QColor(100, 100, 200), QColor(219, 8, 0), QColor(3, 250, 7) };
    for (const Ground& ground : kGrounds) {
        for (const QColor& ink : inks) {
            SCOPED_TRACE(std::string(ground.name) + ", ink " + ink.name().toStdString());
            QImage drawn = background(ground, size);
            painter.begin(&drawn);
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(baseline, text);
            painter.end();

            QImage blended = background(ground, size);
            for (int y = 0; y < size.height(); ++y)
                blendGlyph(reinterpret_cast<QRgb*>(blended.scanLine(y)), coverage.constScanLine(y),
                    size.width(), qPremultiply(ink.rgba()));
            // The images must match in every pixel, with no tolerance for rounding.
            ASSERT_EQ(blended, drawn);
        }
    }
}

} // namespace
} // namespace zodra
