// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/animations.h"
#include "common/drawing_layer.h"
#include "common/random_color.h"
#include "support/painted_layer.h"
#include "support/text_reference.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace zodra {
namespace {

constexpr QSize kWindow { 446, 567 };

QImage filled(const QSize& size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class DrawingLayerTest : public ::testing::Test {
protected:
    void SetUp() override { window.resize(kWindow); }
    QImage shown() const { return testing::paintedLayer(layer, window); }
    QWidget window;
    DrawingLayer layer { &window, kWindow };
};

// However the drawings fall (apart, overlapping one or several earlier ones, reaching out of the
// window), the layer holds what one window-sized image would: each drawing over what was there.
TEST_F(DrawingLayerTest, HoldsWhatOneWindowSizedImageWould)
{
    QImage whole(kWindow, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QRandomGenerator random(7);
    for (int drawing = 0; drawing < 60; ++drawing) {
        const QPoint position(random.bounded(-40, 446), random.bounded(-40, 567));
        const QSize size(random.bounded(1, 120), random.bounded(1, 90));
        const QImage picture = filled(size, 0xff000000 | random.generate());
        layer.drawImage(position, picture);
        QPainter painter(&whole);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(position, picture);
        painter.end();
        ASSERT_EQ(shown(), whole) << "after drawing " << drawing;
    }
}

// Pixels written in place stand where drawImage() would have drawn the same picture.
TEST_F(DrawingLayerTest, PixelsWrittenInPlaceStandWhereAPictureWouldBeDrawn)
{
    const QImage picture = filled({ 50, 40 }, qRgb(10, 20, 30));
    layer.drawImage({ 0, 0 }, filled({ 120, 120 }, qRgb(200, 0, 0)));
    ASSERT_TRUE(layer.writeInPlace({ 100, 90 }, picture.size(), 1, [&](QImage& pixels) {
        ASSERT_EQ(pixels.size(), picture.size());
        for (int y = 0; y < pixels.height(); ++y)
            std::memcpy(pixels.scanLine(y), picture.constScanLine(y), 4 * 50);
    }));
    DrawingLayer drawn(&window, kWindow);
    drawn.drawImage({ 0, 0 }, filled({ 120, 120 }, qRgb(200, 0, 0)));
    drawn.drawImage({ 100, 90 }, picture);
    EXPECT_EQ(shown(), testing::paintedLayer(drawn, window));

    // Out of the window, or pixels of another scale than the layer's (a frame turned at its own
    // size on a scaled screen): left to drawImage().
    bool written = false;
    const auto write = [&](QImage&) { written = true; };
    EXPECT_FALSE(layer.writeInPlace({ 420, 90 }, picture.size(), 1, write));
    EXPECT_FALSE(layer.writeInPlace({ 100, 90 }, picture.size(), 2, write));
    EXPECT_FALSE(written);
}

// Whoever draws last over a place is seen there: a picture over a text's cells, and a text's
// cells over a picture.
TEST_F(DrawingLayerTest, TheLastDrawingOverAPlaceIsSeenThere)
{
    const QFont font(QStringLiteral("Liberation Sans"), 20);
    const ShapedText text(QStringLiteral("  "), font);
    layer.drawImage({ 100, 100 }, filled({ 50, 50 }, qRgb(0, 200, 0)));
    {
        DrawingLayer::TextBurst burst(layer);
        burst.draw({ 90, 110 }, text, Qt::white);
    }
    EXPECT_EQ(shown().pixel(101, 112), qRgb(0, 0, 0)); // the cells' black
    EXPECT_EQ(shown().pixel(145, 145), qRgb(0, 200, 0));
    layer.drawImage({ 100, 100 }, filled({ 50, 50 }, qRgb(200, 0, 0)));
    EXPECT_EQ(shown().pixel(101, 112), qRgb(200, 0, 0));
    EXPECT_EQ(shown().pixel(92, 112), qRgb(0, 0, 0)); // cells left of the picture stay
    EXPECT_EQ(shown().pixel(95, 105), qRgba(0, 0, 0, 0)); // nothing drawn there
}

TEST_F(DrawingLayerTest, TextsAreWhatQtsPainterDraws)
{
    expectTextsAsQtsPainterDraws(window);
}

// The title and the marquee's band keep a small part of the window in pixels, not all of it.
TEST_F(DrawingLayerTest, HoldsPixelsOnlyWhereSomethingWasDrawn)
{
    EXPECT_EQ(testing::paintedBytes(layer, window), 0);
    RandomGenerator random;
    TitleFlicker(layer, random).tick();
    Marquee marquee(layer);
    for (int tick = 0; tick < 120; ++tick)
        marquee.tick();
    const qsizetype windowBytes = qsizetype(kWindow.width()) * kWindow.height() * 4;
    EXPECT_GT(testing::paintedBytes(layer, window), 0);
    EXPECT_LT(testing::paintedBytes(layer, window), windowBytes / 5);
    layer.clear();
    EXPECT_EQ(testing::paintedBytes(layer, window), 0);
    QImage nothing(kWindow, QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    EXPECT_EQ(shown(), nothing);
}

} // namespace
} // namespace zodra
