#include "UnitForm1/animations.h"
#include "UnitForm1/rotating_picture.h"
#include "common/random_color.h"
#include "common/title_font.h"
#include "support/layer_colors.h"
#include "support/modal.h"
#include "support/painted_layer.h"
#include "support/random_draws.h"
#include "support/rotation_reference.h"
#include "support/windows_fixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace zodra {
namespace {

class LayerTest : public ::testing::Test {
protected:
    QWidget window;
    void SetUp() override { window.resize(446, 567); }
};

TEST_F(LayerTest, FlickerShowsTheLastOfTenPassesInConsecutiveColours)
{
    DrawingLayer layer(&window, window.size());
    RandomGenerator random;
    random.skipColors(5); // as if something else had drawn from the sequence before
    RandomGenerator expected = random;
    TitleFlicker flicker(layer, random);
    flicker.tick();

    // The burst drawn in full: ten passes, every letter in the current colour and a new colour
    // after each. What stays on the window is the last pass.
    std::array<QColor, 19> shown;
    QColor current;
    for (int pass = 0; pass < 10; ++pass) {
        for (QColor& letter : shown) {
            letter = current;
            current = expected.nextColor();
        }
    }
    const QImage painted = testing::paintedLayer(layer, window);
    const QPoint firstRow(90, 20);
    const QPoint secondRow(115, 50);
    for (int k = 0; k < 19; ++k) {
        const QPoint position
            = k < 11 ? firstRow + QPoint(25 * k, 0) : secondRow + QPoint(25 * (k - 11), 0);
        const std::set<QRgb> colors
            = testing::glyphColors(painted, QRect(position + QPoint(2, 5), QSize(10, 20)));
        EXPECT_TRUE(colors.count(shown[k].rgb())) << "letter " << k;
    }
    EXPECT_EQ(testing::nextColors(random), testing::nextColors(expected));
    EXPECT_EQ(painted.pixel(90, 20), qRgb(0, 0, 0)); // the cell's opaque black
}

TEST_F(LayerTest, MarqueeRunsFrom440ToMinus740AndRoundAgain)
{
    DrawingLayer layer(&window, window.size());
    Marquee marquee(layer);
    int marqueeX = Marquee::kStart;
    std::vector<int> positions;
    for (int tick = 0; tick < 121; ++tick) {
        marquee.tick(marqueeX);
        positions.push_back(marqueeX);
    }
    std::vector<int> expected;
    for (int x = 440; x >= -740; x -= 10)
        expected.push_back(x);
    expected.push_back(450);
    expected.push_back(440);
    EXPECT_EQ(positions, expected);

    // The text stands at y = 375 in its muted blue, blanking what it drew a step before.
    const QImage painted = testing::paintedLayer(layer, window);
    const std::set<QRgb> band = testing::glyphColors(painted, QRect(0, 375, 446, 20));
    EXPECT_TRUE(band.count(qRgb(100, 100, 200)));
    EXPECT_TRUE(testing::glyphColors(painted, QRect(0, 355, 446, 20)).empty());
}

// Counts the paint events a control receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class Form1Animations : public testing::WindowsTest { };

TEST_F(Form1Animations, TitleAndMarqueeRunFromStartAndTheWheelTurns)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return WindowsProbe::marqueeX(*form1) < Marquee::kStart - 10; }, 5000));
    ASSERT_NE(WindowsProbe::rotation(*form1), nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return WindowsProbe::rotation(*form1)->angle() > 0.1f; }, 5000));
    // The frame stands on the window at (cx, cy): the picture is 21 x 15.
    EXPECT_EQ(WindowsProbe::rotation(*form1)->position(), QPoint(10, 7));
    EXPECT_EQ(qAlpha(WindowsProbe::layer(*form1).image().pixel(20, 14)), 255);
    // Computed straight onto the layer, the last frame is there whole, and the wheel keeps no
    // frame of its own. The angle has moved on past the frame's.
    const RotatingPicture& rotation = *WindowsProbe::rotation(*form1);
    EXPECT_TRUE(rotation.frame().isNull());
    float shown = 0;
    for (float next = 0; next != rotation.angle();) {
        shown = next;
        next = static_cast<float>(static_cast<long double>(next) + 0.05L);
        ASSERT_LT(next, rotation.angle() + 1) << "the angle does not grow by 0.05 a frame";
    }
    const QImage frame
        = WindowsProbe::layer(*form1).image().copy(QRect(QPoint(10, 7), QSize(21, 15)));
    EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32),
        testing::rotateStraightforward(smallPicture(), shown));
}

// The marquee's cells reach three rows into the date box, which hides them: its ticks repaint
// the band, not the box with its fields.
TEST_F(Form1Animations, MarqueeTicksLeaveTheDateBoxUnpainted)
{
    auto* box = form1->findChild<QWidget*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowsProbe::marqueeX(*form1) < Marquee::kStart - 10; }, 5000));
    PaintCounter counter;
    box->installEventFilter(&counter);
    const int start = WindowsProbe::marqueeX(*form1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return WindowsProbe::marqueeX(*form1) <= start - 40; }, 5000));
    EXPECT_EQ(counter.paints, 0);
}

// One step of the angle, as the rotation takes it.
float nextAngle(float angle)
{
    return static_cast<float>(static_cast<long double>(angle) + 0.05L);
}

TEST_F(Form1Animations, RotationStandsStillWhileAModalWindowIsOpenAndGoesOnFromThere)
{
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return WindowsProbe::rotation(*form1) && WindowsProbe::rotation(*form1)->angle() > 0;
        },
        5000));
    float angleWhenOpened = 0;
    float angleBeforeClosing = 0;
    int marqueeWhenOpened = 0;
    int marqueeBeforeClosing = 0;
    testing::onNextModal([&](QWidget* modal) {
        angleWhenOpened = WindowsProbe::rotation(*form1)->angle();
        marqueeWhenOpened = WindowsProbe::marqueeX(*form1);
        // Several ticks of the timers, each time enough for a frame.
        const int marquee = WindowsProbe::marqueeX(*form1);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::abs(WindowsProbe::marqueeX(*form1) - marquee) >= 40; }, 5000));
        angleBeforeClosing = WindowsProbe::rotation(*form1)->angle();
        marqueeBeforeClosing = WindowsProbe::marqueeX(*form1);
        modal->close();
    });
    QMessageBox box(QMessageBox::NoIcon, "", "modal", QMessageBox::Ok, form1.get());
    box.exec();

    EXPECT_GT(angleWhenOpened, 0.0f);
    EXPECT_EQ(angleBeforeClosing, angleWhenOpened);
    EXPECT_NE(marqueeBeforeClosing, marqueeWhenOpened); // the timers keep drawing meanwhile
    // The next frame is the one that was due: one step on from where the wheel stood.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowsProbe::rotation(*form1)->angle() != angleWhenOpened; }, 5000));
    EXPECT_EQ(WindowsProbe::rotation(*form1)->angle(), nextAngle(angleWhenOpened));
}

TEST_F(Form1Animations, RotationStopsWhenTheWindowCloses)
{
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return WindowsProbe::rotation(*form1) && WindowsProbe::rotation(*form1)->angle() > 0;
        },
        5000));
    form1->close();
    const float angle = WindowsProbe::rotation(*form1)->angle();
    // The marquee's timer goes on: several of its ticks, each time enough for a frame.
    const int marquee = WindowsProbe::marqueeX(*form1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(WindowsProbe::marqueeX(*form1) - marquee) >= 40; }, 5000));
    EXPECT_EQ(WindowsProbe::rotation(*form1)->angle(), angle);
}

class MissingPicture : public testing::WindowsTest {
protected:
    void writePictures() override { testing::answerNextMessageBox(seen); }
    bool startsNormally() const override { return false; }
    testing::SeenMessageBox seen;
};

TEST_F(MissingPicture, IsReportedAndEndsTheProgram)
{
    QSignalSpy closed(form1.get(), &Form1::closed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 3000));
    EXPECT_EQ(seen.text, "Файл krug.bmp не найден!");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_FALSE(form1->isVisible());
}

class UnreadablePicture : public testing::WindowsTest {
protected:
    void writePictures() override
    {
        testing::writeFile(folder / "krug.bmp", "BM this is no picture");
        testing::answerNextMessageBox(seen);
    }
    bool startsNormally() const override { return false; }
    testing::SeenMessageBox seen;
};

TEST_F(UnreadablePicture, ShowsTheErrorBoxAndTheWindowRunsOnWithoutTheWheel)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.seen; }, 3000));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "Bitmap image is not valid.");
    const int marqueeX = WindowsProbe::marqueeX(*form1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return WindowsProbe::marqueeX(*form1) != marqueeX; }, 5000));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(WindowsProbe::rotation(*form1), nullptr);
}

} // namespace
} // namespace zodra
