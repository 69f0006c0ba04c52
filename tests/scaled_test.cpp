// On a scaled display the whole window scales together, and what the animations draw is drawn
// at the screen's own resolution instead of being enlarged from the window's pixels.

#include "UnitForm1/rotating_picture.h"
#include "support/text_reference.h"
#include "support/windows_fixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace zodra {
namespace {

constexpr int kScale = 2;

// A picture enlarged from half the resolution is made of 2 x 2 blocks of one colour each; a
// picture drawn at full resolution is not. Counts the blocks within the area that are not one
// colour; the area is in window pixels.
int unevenBlocks(const QImage& screen, const QRect& area)
{
    int uneven = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb corner = screen.pixel(kScale * x, kScale * y);
            if (screen.pixel(kScale * x + 1, kScale * y) != corner
                || screen.pixel(kScale * x, kScale * y + 1) != corner
                || screen.pixel(kScale * x + 1, kScale * y + 1) != corner)
                ++uneven;
        }
    }
    return uneven;
}

class ScaledWindows : public testing::WindowsTest {
protected:
    // What the screen shows of the main window, in its own pixels.
    QImage screen() const
    {
        const QImage image = form1->grab().toImage();
        EXPECT_EQ(image.size(), kScale * form1->size()) << "the display is not scaled";
        return image;
    }

    // Waits for the wheel to turn a few frames.
    bool wheelTurns() const { return waitForTicks(form1.get(), "rotationFrameTimer", 3); }
};

TEST_F(ScaledWindows, TitleLettersAreSharp)
{
    // The flicker draws the title from the first tick on.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return unevenBlocks(screen(), QRect(90, 20, 275, 60)) > 0; }, 2000))
        << "the title letters are enlarged from the window's pixels";
    EXPECT_GT(unevenBlocks(screen(), QRect(90, 20, 275, 60)), 200);
}

TEST_F(ScaledWindows, WheelIsTurnedAtTheScreensResolution)
{
    ASSERT_TRUE(wheelTurns());
    // The wheel, 21 x 15 window pixels, stands at half its size from the window's corner.
    EXPECT_GT(unevenBlocks(screen(), QRect(12, 9, 17, 11)), 40)
        << "the wheel is enlarged from the window's pixels";
}

// A picture larger than the window is turned at its own size, one of its pixels to a window
// pixel, whatever the screen's scale; the part the window shows is drawn in its whole size.
class ScaledWindowsWithALargePicture : public ScaledWindows {
protected:
    void writePictures() override
    {
        ScaledWindows::writePictures();
        QImage large(500, 522, QImage::Format_RGB32);
        large.fill(qRgb(250, 200, 0));
        large.save(QStringLiteral("krug.bmp"));
    }
};

TEST_F(ScaledWindowsWithALargePicture, WheelCoversItsWholeSizeOnTheWindow)
{
    ASSERT_TRUE(wheelTurns());
    // The visible part, 196 x 306 pixels, spans x = 250 to 445 and y = 261 to 566 of the window;
    // the picture's centre is at (500, 522), off the window. Within 250 pixels of it the turned
    // picture is its own colour at any angle (the points are above the date box, which covers
    // what is below).
    const QImage shown = screen();
    for (const QPoint point : { QPoint(380, 350), QPoint(420, 330), QPoint(440, 350) })
        EXPECT_EQ(shown.pixel(kScale * point), qRgb(250, 200, 0)) << point.x() << "," << point.y();
}

// Texts on the layer are Qt's painter's at the screen's resolution too.
TEST(ScaledLayer, TextsAreWhatQtsPainterDraws)
{
    QWidget window;
    window.resize(446, 567);
    ASSERT_EQ(window.devicePixelRatioF(), kScale);
    expectTextsAsQtsPainterDraws(window);
}

} // namespace
} // namespace zodra
