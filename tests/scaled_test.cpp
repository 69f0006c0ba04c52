// SPDX-License-Identifier: GPL-3.0-or-later
// On a scaled display the whole window scales together, and what the animations draw is drawn
// at the screen's own resolution instead of being enlarged from the window's pixels.

#include "UnitForm1/rotating_picture.h"
#include "support/text_reference.h"
#include "support/windows_fixture.h"

#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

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

// A picture two thirds of the window's size is turned at twice its resolution, 594 x 756 pixels
// on the window, more than the rotation computes at once: each frame is computed in two slices
// between other events, and drawn once complete.
class ScaledWindowsWithASlicedWheel : public ScaledWindows {
protected:
    static constexpr QSize kPicture { 297, 378 };
    // Where the frame stands on the window, and the parts of it no control or drawing covers:
    // one above the marquee's band, within the first slice's rows, and one between the pictures
    // at the bottom, within the second's.
    static constexpr QPoint kPosition { 148, 189 };
    static constexpr QRect kUncovered[] = { { 148, 189, 297, 175 }, { 302, 516, 98, 51 } };

    static QImage wheelPicture()
    {
        QImage picture(kPicture, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
        return picture;
    }

    void writePictures() override
    {
        ScaledWindows::writePictures();
        wheelPicture().save(QStringLiteral("krug.bmp"));
    }

    // Which of the rotation's frames the window shows in the uncovered parts, the first from
    // the given one on; -1 for none of the first 200.
    int shownFrame(int from = 0)
    {
        const QImage shown = screen();
        for (int frame = from; frame < 200; ++frame) {
            if (showsFrame(shown, referenceFrame(frame)))
                return frame;
        }
        return -1;
    }

private:
    static bool showsFrame(const QImage& shown, const QImage& frame)
    {
        for (const QRect& part : kUncovered) {
            for (int y = kScale * part.top(); y < kScale * (part.bottom() + 1); ++y) {
                for (int x = kScale * part.left(); x < kScale * (part.right() + 1); ++x) {
                    if (shown.pixel(x, y)
                        != frame.pixel(x - kScale * kPosition.x(), y - kScale * kPosition.y()))
                        return false;
                }
            }
        }
        return true;
    }

    // The frames as the rotation computes them, each at once.
    const QImage& referenceFrame(int frame)
    {
        while (int(m_frames.size()) <= frame) {
            m_reference.computeRows();
            m_frames.push_back(m_reference.frame().copy());
            m_reference.nextFrame();
        }
        return m_frames[std::size_t(frame)];
    }

    RotatingPicture m_reference { wheelPicture(), QSize(446, 567), kScale };
    std::vector<QImage> m_frames;
};

// After each tick of the frame timer the slices follow one another at once, and the frame is
// shown whole before the next tick.
TEST_F(ScaledWindowsWithASlicedWheel, FramesComeWholeAndInTurn)
{
    ASSERT_EQ(RotatingPicture(wheelPicture(), form1->size(), kScale).frameSize(), QSize(594, 756));
    QTimer* slices = timer(form1.get(), "rotationSliceTimer");
    ASSERT_NE(slices, nullptr);
    // A tick computes the first slice and leaves the second due.
    const auto nextFrameDone = [&] {
        QSignalSpy ticks(timer(form1.get(), "rotationFrameTimer"), &QTimer::timeout);
        bool secondDue = false;
        const auto seen = QObject::connect(timer(form1.get(), "rotationFrameTimer"),
            &QTimer::timeout, form1.get(), [&] { secondDue = slices->isActive(); });
        const bool ticked = QTest::qWaitFor([&] { return ticks.count() >= 1; }, 5000);
        QObject::disconnect(seen);
        return ticked && secondDue && QTest::qWaitFor([&] { return !slices->isActive(); }, 1000);
    };
    // Each frame's second slice completes it: the frames completed, however many came while
    // the test was looking (a tick that finds a frame still in progress, on a busy machine,
    // starts none).
    QSignalSpy completed(slices, &QTimer::timeout);
    ASSERT_TRUE(nextFrameDone());
    const auto completedAtFirst = completed.count();
    const int first = shownFrame();
    ASSERT_GE(first, 0) << "the window shows no whole frame of the rotation";
    for (int look = 0; look < 4; ++look) {
        ASSERT_TRUE(nextFrameDone());
        const int expected = first + int(completed.count() - completedAtFirst);
        EXPECT_EQ(shownFrame(first), expected);
    }
}

// A modal window that opens between a frame's two slices holds the rest of the frame back; the
// frame then completes where it stood, and is the next one after the frame shown before.
TEST_F(ScaledWindowsWithASlicedWheel, AModalWindowHoldsAFrameBackBetweenItsSlices)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownFrame() >= 1; }, 5000));
    QTimer* frameTimer = timer(form1.get(), "rotationFrameTimer");
    ASSERT_NE(frameTimer, nullptr);
    int shownBeforeOpening = -1;
    int shownWhenOpened = -1;
    int shownBeforeClosing = -1;
    QMessageBox box(QMessageBox::NoIcon, "", "modal", QMessageBox::Ok, form1.get());
    modals.onNextModal([&](QWidget* modal) {
        shownWhenOpened = shownFrame();
        // Several frames' time.
        EXPECT_TRUE(waitForTicks(form1.get(), "Timer2", 5));
        shownBeforeClosing = shownFrame();
        modal->close();
    });
    // Connected after the rotation's own handler: the frame has begun, its first slice is
    // computed and the second is due.
    bool secondSliceDue = false;
    const auto opening = QObject::connect(frameTimer, &QTimer::timeout, form1.get(), [&] {
        QObject::disconnect(frameTimer, nullptr, form1.get(), nullptr);
        secondSliceDue = timer(form1.get(), "rotationSliceTimer")->isActive();
        shownBeforeOpening = shownFrame();
        box.exec();
    });
    const bool closed = QTest::qWaitFor([&] { return shownBeforeClosing >= 0; }, 5000);
    QObject::disconnect(opening);
    ASSERT_TRUE(closed);

    EXPECT_TRUE(secondSliceDue);
    ASSERT_GE(shownBeforeOpening, 1);
    EXPECT_EQ(shownWhenOpened, shownBeforeOpening);
    EXPECT_EQ(shownBeforeClosing, shownBeforeOpening);
    const int next = nextFrameShown(shownBeforeOpening, [&](int from) { return shownFrame(from); });
    ASSERT_NE(next, shownBeforeOpening);
    EXPECT_EQ(next, shownBeforeOpening + 1);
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
