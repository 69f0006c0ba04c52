// What both windows share: the program's random colours and the title fonts.

#include "common/random_color.h"
#include "common/title_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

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
        EXPECT_EQ(skipped.state(), drawn.state()) << count;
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
