// SPDX-License-Identifier: GPL-3.0-or-later
// The plate store: plates made where pixels are asked for, kept disjoint as they grow and
// merge, losing no pixel on the way.

#include "common/plate_store.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace zodra {
namespace {

constexpr QSize kWindow { 446, 567 };

// The plates' pixels on one image the size of the window, transparent between them.
QImage together(const PlateStore& store)
{
    QImage whole(kWindow, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    for (const PlateStore::Plate& plate : store.plates()) {
        for (int y = 0; y < plate.pixels.height(); ++y)
            for (int x = 0; x < plate.pixels.width(); ++x)
                whole.setPixel(plate.pixels.topLeft() + QPoint(x, y), plate.image.pixel(x, y));
    }
    return whole;
}

// Fills the pixels in an image that lies with its top-left corner at the origin.
void fill(QImage& image, const QPoint& origin, const QRect& pixels, QRgb color)
{
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            image.setPixel(QPoint(x, y) - origin, color);
}

qsizetype heldBytes(const PlateStore& store)
{
    qsizetype bytes = 0;
    for (const PlateStore::Plate& plate : store.plates())
        bytes += plate.image.sizeInBytes();
    return bytes;
}

// However the asks fall (apart, inside a plate, overlapping one or several plates), the plate
// given holds all the pixels asked for, plates never overlap, and every pixel written into a
// plate is still there after the plates have merged, as on one window-sized image.
TEST(PlateStore, PlatesStayDisjointAndKeepEveryPixelWritten)
{
    PlateStore store;
    store.clear(1.5);
    QImage whole(kWindow, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QRandomGenerator random(5);
    for (int ask = 0; ask < 80; ++ask) {
        const QRect pixels(random.bounded(kWindow.width() - 60),
            random.bounded(kWindow.height() - 60), random.bounded(1, 60), random.bounded(1, 60));
        PlateStore::Plate& plate = store.plateFor(pixels);
        ASSERT_TRUE(plate.pixels.contains(pixels)) << "ask " << ask;
        const QRgb color = 0xff000000 | random.generate();
        fill(plate.image, plate.pixels.topLeft(), pixels, color);
        fill(whole, QPoint(), pixels, color);

        const std::vector<PlateStore::Plate>& plates = store.plates();
        for (std::size_t i = 0; i < plates.size(); ++i) {
            ASSERT_EQ(plates[i].image.size(), plates[i].pixels.size());
            ASSERT_EQ(plates[i].image.devicePixelRatio(), 1.5);
            for (std::size_t j = i + 1; j < plates.size(); ++j)
                ASSERT_FALSE(plates[i].pixels.intersects(plates[j].pixels)) << "ask " << ask;
        }
        ASSERT_EQ(together(store), whole) << "ask " << ask;
    }
}

// A layer's drawings come back to the same few places: a title's letters, a band a text slides
// along. The store holds about those places, a small part of the window, and no more when they
// are drawn again; cleared, it holds nothing.
TEST(PlateStore, HoldsAboutThePlacesDrawnAndNothingOnceCleared)
{
    PlateStore store;
    EXPECT_TRUE(store.plates().empty());
    const QRect window(QPoint(), kWindow);
    const auto draw = [&] {
        for (int k = 0; k < 19; ++k) { // two rows of letters, each cell and its reach
            const QPoint cell = k < 11 ? QPoint(90 + 25 * k, 20) : QPoint(115 + 25 * (k - 11), 50);
            store.plateFor(QRect(cell, QSize(25, 30)).adjusted(-2, 0, 2, 0));
        }
        for (int x = 440; x >= -740; x -= 10) // a text sliding leftwards through a band
            store.plateFor(QRect(x - 2, 375, 764, 20) & window);
    };
    draw();
    const qsizetype held = heldBytes(store);
    EXPECT_LT(held, window.width() * window.height() * 4 / 5);
    draw();
    EXPECT_EQ(heldBytes(store), held);
    store.clear(1);
    EXPECT_TRUE(store.plates().empty());
}

} // namespace
} // namespace zodra
