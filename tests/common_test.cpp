// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows share: the program's random colours and the title fonts.

#include "common/random_color.h"
#include "common/rising_search.h"
#include "common/title_font.h"
#include "support/random_draws.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace zodra {
namespace {

TEST(RandomColor, StartsFromZeroAndDrawsBlueGreenRed)
{
    RandomGenerator random;
    EXPECT_EQ(random.next(255), 0);
    EXPECT_EQ(random.next(255), 8);
    EXPECT_EQ(random.next(255), 219);
    EXPECT_EQ(RandomGenerator().nextColor(), QColor(219, 8, 0));

    RandomGenerator drawn;
    for (int i = 0; i < 1000; ++i) {
        const QColor color = drawn.nextColor();
        EXPECT_LT(std::max({ color.red(), color.green(), color.blue() }), 255);
    }
}

TEST(RandomColor, SkippingEqualsDrawing)
{
    for (const int count : { 0, 1, 2, 7, 170, 1000, 8954, 123457 }) {
        RandomGenerator drawn;
        drawn.nextColor(); // not from the start only
        RandomGenerator skipped = drawn;
        for (int i = 0; i < count; ++i)
            drawn.nextColor();
        skipped.skipColors(count);
        EXPECT_EQ(testing::nextColors(skipped), testing::nextColors(drawn)) << count;
    }
}

// The presets the windows use: the cell height as given, the average width as near as whole
// pixel advances allow, the weight as asked.
TEST(TitleFont, MeetsTheCellHeightAndAverageWidth)
{
    const struct {
        int height, width, weight;
    } presets[] = { { 30, 15, 750 }, { 20, 10, 550 }, { 21, 11, 550 } };
    const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const auto& preset : presets) {
        const QFont font = TitleFont(preset.height, preset.width, preset.weight);
        const QFontMetricsF metrics(font, &device);
        EXPECT_EQ(QFontMetrics(font, &device).height(), preset.height);
        // What a person sees of the width: a line of ordinary text, as wide as its characters
        // are on average.
        const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog");
        EXPECT_NEAR(metrics.horizontalAdvance(text) / text.size(), preset.width, 0.5)
            << preset.height;
        EXPECT_EQ(QFontInfo(font).weight(), preset.weight);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    }
}

} // namespace
} // namespace zodra

namespace zodra {
namespace {

// Halving the range finds what trying every value finds: the nearest value, then the least
// distance, then the lowest index; and asks for fewer values than there are.
TEST(RisingSearch, FindsWhatTryingEveryValueFinds)
{
    std::mt19937 random(11);
    for (int sequence = 0; sequence < 3000; ++sequence) {
        const int count = std::uniform_int_distribution(1, 40)(random);
        std::vector<int> values(static_cast<std::size_t>(count));
        int value = std::uniform_int_distribution(0, 5)(random);
        for (int& each : values) {
            value += std::uniform_int_distribution(0, 4)(random) / 2; // steps of 0, 1 or 2
            each = value;
        }
        const int target = std::uniform_int_distribution(-1, value + 2)(random);
        const int centre = std::uniform_int_distribution(0, count - 1)(random);
        // Distances from a point between two indices: nearer one of them, as the size search has
        // it, or halfway, which makes ties.
        const double point = centre + (sequence % 2 == 0 ? 0.25 : 0.5);
        const auto distance = [point](int k) { return std::abs(k - point); };

        int expected = 0;
        for (int k = 1; k < count; ++k) {
            const int error = std::abs(values[std::size_t(k)] - target);
            const int bestError = std::abs(values[std::size_t(expected)] - target);
            if (error < bestError || (error == bestError && distance(k) < distance(expected)))
                expected = k;
        }
        std::set<int> asked;
        const int found = nearestInRising(
            count, target,
            [&](int k) {
                asked.insert(k);
                return values[std::size_t(k)];
            },
            distance);
        ASSERT_EQ(found, expected) << "sequence " << sequence;
        if (count >= 32) {
            EXPECT_LT(asked.size(), std::size_t(count)) << "sequence " << sequence;
        }
    }
}

} // namespace
} // namespace zodra
