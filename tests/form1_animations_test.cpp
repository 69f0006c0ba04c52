// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/animations.h"
#include "UnitForm1/animations.h"
#include "UnitForm1/rotating_picture.h"
#include "common/animation_timer.h"
#include "common/random_color.h"
#include "common/title_font.h"
#include "support/layer_colors.h"
#include "support/modal.h"
#include "support/painted_layer.h"
#include "support/random_draws.h"
#include "support/rotation_reference.h"
#include "support/windows_fixture.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <optional>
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
    std::vector<int> positions;
    for (int tick = 0; tick < 121; ++tick) {
        marquee.tick();
        positions.push_back(marquee.x());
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

// The marquee's text is the five systems' names as it has always spelt them, numerology's as an
// adjective, and blanks after them: in its muted blue over its cells' black, as Qt's painter
// draws it, read with its left end in the band and with its end in it.
TEST_F(LayerTest, MarqueeSpellsTheFiveSystemsNames)
{
    const QString text
        = QStringLiteral("Европейский  Китайский Славянский Цветочный Нумерологический")
        + QString(54, u' ');
    const QFont font = TitleFont(20, 10, 550);
    const ShapedText shaped(text, font);
    const int ascent = QFontMetrics(font, &textDevice()).ascent();
    DrawingLayer layer(&window, window.size());
    Marquee marquee(layer);
    for (const int readAt : { 20, -350 }) {
        while (marquee.x() != readAt)
            marquee.tick();
        QImage expected(window.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        const QRect cells(QPoint(readAt, 375), shaped.cells());
        painter.setClipRect(cells.adjusted(-2, 0, 2, 0));
        painter.fillRect(cells, Qt::black);
        painter.setFont(font);
        painter.setPen(kTitleBlue);
        painter.drawText(cells.topLeft() + QPoint(0, ascent), text);
        painter.end();
        EXPECT_EQ(testing::paintedLayer(layer, window), expected) << "read at " << readAt;
    }
}

// Ticks nobody can see draw nothing but move the animations on: the first tick seen after them
// leaves the layer exactly as a run that drew every tick does, the colours where they would be,
// also for the results window's flicker, which draws from the same sequence afterwards.
TEST_F(LayerTest, TheFirstTickSeenAfterUnseenOnesShowsWhatDrawingEveryTickWould)
{
    QWidget results;
    results.resize(821, 709);
    struct Run {
        Run(QWidget& window, QWidget& results)
            : layer(&window, window.size())
            , resultsLayer(&results, results.size())
            , flicker(layer, random)
            , marquee(layer)
            , resultsFlicker(resultsLayer, random)
        {
        }
        void tick(bool seen)
        {
            if (seen) {
                flicker.tick();
                marquee.tick();
            } else {
                flicker.tickUnseen();
                marquee.tickUnseen();
            }
        }
        DrawingLayer layer;
        DrawingLayer resultsLayer;
        RandomGenerator random;
        TitleFlicker flicker;
        Marquee marquee;
        ResultsFlicker resultsFlicker;
    };
    // A few unseen ticks, most of the marquee's cycle, and more than two cycles.
    for (const int unseen : { 3, 100, 250 }) {
        SCOPED_TRACE(unseen);
        Run drawn(window, results);
        Run hidden(window, results);
        for (int tick = 0; tick < 40; ++tick) {
            drawn.tick(true);
            hidden.tick(true);
        }
        for (int tick = 0; tick < unseen; ++tick) {
            drawn.tick(true);
            hidden.tick(false);
        }
        EXPECT_NE(
            testing::paintedLayer(hidden.layer, window), testing::paintedLayer(drawn.layer, window))
            << "unseen ticks drew";
        drawn.tick(true);
        hidden.tick(true);
        EXPECT_EQ(hidden.marquee.x(), drawn.marquee.x());
        EXPECT_EQ(testing::paintedLayer(hidden.layer, window),
            testing::paintedLayer(drawn.layer, window));
        drawn.resultsFlicker.tick();
        hidden.resultsFlicker.tick();
        EXPECT_EQ(testing::paintedLayer(hidden.resultsLayer, results),
            testing::paintedLayer(drawn.resultsLayer, results));
        EXPECT_EQ(testing::nextColors(hidden.random), testing::nextColors(drawn.random));
    }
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

class Form1Animations : public testing::WindowsTest {
protected:
    // The band the marquee runs through.
    QImage marquee() const { return shown(form1.get(), QRect(10, 368, 427, 28)); }
};

TEST_F(Form1Animations, TitleAndMarqueeRunFromStartAndTheWheelTurns)
{
    const QImage marqueeAtStart = marquee();
    ASSERT_TRUE(waitForTicks(form1.get(), "Timer2", 3));
    EXPECT_NE(marquee(), marqueeAtStart);
    // The frame stands on the window at (cx, cy), the picture being 21 x 15, and each is the
    // formula's at an angle 0.05 on from the last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wheelFrame() > 2; }, 5000))
        << "the wheel shows no frame of the formula's past the second";
}

// The marquee's cells reach three rows into the date box, which hides them: its ticks repaint
// the band, not the box with its fields.
TEST_F(Form1Animations, MarqueeTicksLeaveTheDateBoxUnpainted)
{
    auto* box = form1->findChild<QWidget*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(waitForTicks(form1.get(), "Timer2", 2));
    PaintCounter counter;
    box->installEventFilter(&counter);
    ASSERT_TRUE(waitForTicks(form1.get(), "Timer2", 4));
    EXPECT_EQ(counter.paints, 0);
}

// The marquee as Qt's painter draws it with its left edge at x, over the window's black: the
// text in its muted blue at y = 375, in a character cell 20 pixels high and 10 wide on average,
// over its cells blanked in black. Only the inside of the band's white frame, above the date
// box, is drawn: all of the band a person sees.
QImage marqueeByQtsPainter(int x)
{
    constexpr QRect kInsideTheBand { 10, 368, 427, 24 };
    const QString text = QStringLiteral("Европейский  Китайский Славянский Цветочный "
                                        "Нумерологический")
        + QString(54, u' ');
    QImage drawn(kInsideTheBand.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.translate(-kInsideTheBand.topLeft());
    const QFont font = TitleFont(20, 10, 550);
    const QFontMetrics metrics(font, &drawn);
    const QRect cells(x, 375, metrics.horizontalAdvance(text), metrics.height());
    painter.setClipRect(cells.adjusted(-2, 0, 2, 0));
    painter.fillRect(cells, Qt::black);
    painter.setFont(font);
    painter.setPen(QColor(100, 100, 200));
    painter.drawText(QPoint(x, 375 + metrics.ascent()), text);
    return drawn;
}

// Where the band shows the marquee's left edge: the place of its cycle, from 440 down to -740,
// whose drawing by Qt's painter the band equals, pixel for pixel; or none.
std::optional<int> marqueeShownAt(const QImage& band)
{
    for (int x = Marquee::kStart - 10; x >= -740; x -= 10) {
        if (band == marqueeByQtsPainter(x))
            return x;
    }
    return std::nullopt;
}

// The marquee stands on its row, at one of its places, and a tick moves it 10 pixels left.
TEST_F(Form1Animations, MarqueeRunsOnItsRowTenPixelsATick)
{
    ASSERT_TRUE(waitForTicks(form1.get(), "Timer2", 2));
    for (const char* name : { "Timer1", "Timer2", "rotationFrameTimer" })
        timer(form1.get(), name)->stop();
    const auto insideTheBand = [&] { return shown(form1.get(), QRect(10, 368, 427, 24)); };
    const std::optional<int> before = marqueeShownAt(insideTheBand());
    ASSERT_TRUE(before) << "the band shows the marquee at none of its places";
    fire(form1.get(), "Timer2");
    EXPECT_EQ(marqueeShownAt(insideTheBand()), *before - 10);
}

TEST_F(Form1Animations, RotationStandsStillWhileAModalWindowIsOpenAndGoesOnFromThere)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return wheelFrame() > 0; }, 5000));
    int frameWhenOpened = -1;
    int frameBeforeClosing = -1;
    QImage marqueeWhenOpened;
    QImage marqueeBeforeClosing;
    modals.onNextModal([&](QWidget* modal) {
        frameWhenOpened = wheelFrame();
        marqueeWhenOpened = marquee();
        // Several ticks of the timers, each time enough for a frame.
        EXPECT_TRUE(waitForTicks(form1.get(), "Timer2", 5));
        frameBeforeClosing = wheelFrame();
        marqueeBeforeClosing = marquee();
        modal->close();
    });
    QMessageBox box(QMessageBox::NoIcon, "", "modal", QMessageBox::Ok, form1.get());
    box.exec();

    ASSERT_GT(frameWhenOpened, 0);
    EXPECT_EQ(frameBeforeClosing, frameWhenOpened);
    EXPECT_NE(marqueeBeforeClosing, marqueeWhenOpened); // the timers keep drawing meanwhile
    // The next frame is the one that was due: one step on from where the wheel stood.
    const int next = nextFrameShown(frameWhenOpened, [&](int from) { return wheelFrame(from); });
    ASSERT_NE(next, frameWhenOpened);
    EXPECT_EQ(next, frameWhenOpened + 1);
}

// Closed, the window stops its wheel for good, even when the wheel was resting unseen: shown
// again, it shows no wheel however long it stands.
TEST_F(Form1Animations, RotationStopsWhenTheWindowCloses)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return wheelFrame() > 0; }, 5000));
    form1->hide();
    fire(form1.get(), "Timer1");
    ASSERT_FALSE(timer(form1.get(), "rotationFrameTimer")->isActive()) << "the wheel does not rest";
    form1->close();
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    // Five frames' time.
    QTest::qWait(400);
    EXPECT_TRUE(showsNoWheel());
}

// The ticks a timer of the given period has come to since it was started, over a stretch known
// to be at least `from` and at most `to` milliseconds, counted as its clock (whole ms) counts.
struct TicksBetween {
    qint64 least;
    qint64 most;
    TicksBetween(qint64 from, qint64 to, int period)
        : least(std::max<qint64>(0, from - 1) / period)
        , most((to + 1) / period)
    {
    }
    bool holds(qint64 ticks) const { return least <= ticks && ticks <= most; }
};

// Rested twice, with a moment's run between, a timer counts every tick due over the whole
// stretch once: what is left of a period at the first waking counts towards the second.
TEST(AnimationTimerTest, TwoRestsCountEachTickDueOnce)
{
    AnimationTimer timer(QStringLiteral("timer"), 100, nullptr);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QElapsedTimer sinceStart;
    sinceStart.start();
    timer.start();
    ASSERT_TRUE(ticks.wait(1000));
    QElapsedTimer afterTick;
    afterTick.start();
    timer.rest();
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(150);
    qint64 missed = timer.wake();
    EXPECT_TRUE(timer.isActive());
    timer.rest();
    QTest::qWait(150);
    const qint64 least = afterTick.elapsed();
    missed += timer.wake();
    // The first tick came no sooner than a period after the start.
    const TicksBetween due(least, sinceStart.elapsed() - 100, 100);
    EXPECT_TRUE(due.holds(missed))
        << missed << " ticks counted, not " << due.least << " to " << due.most;
    EXPECT_EQ(timer.wake(), 0) << "a timer woken twice counts twice";
}

class HiddenMainWindow : public Form1Animations {
protected:
    static constexpr std::array<const char*, 3> kTimers { "Timer1", "Timer2",
        "rotationFrameTimer" };

    void tickAll()
    {
        for (const char* name : kTimers)
            fire(form1.get(), name);
    }

    // Hides the window with its timers running as the program runs them, from the same moment.
    void hideWithTimersRunning()
    {
        form1->hide();
        for (const char* name : kTimers)
            timer(form1.get(), name)->start();
        hidden.start();
    }

    // Shows it again; its timers, started anew, are then stopped before they tick, so that the
    // test alone ticks them.
    void showAndStopTimers()
    {
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
        for (const char* name : kTimers)
            timer(form1.get(), name)->stop();
    }

    // Where the marquee's first letter begins: the first column of its blue, which the band's
    // white frame is not.
    int textStart() const
    {
        const QImage band = shown(form1.get(), QRect(0, 375, 446, 20));
        for (int x = 0; x < band.width(); ++x)
            for (int y = 0; y < band.height(); ++y)
                if (qBlue(band.pixel(x, y)) > qRed(band.pixel(x, y)) + 40)
                    return x;
        return -1;
    }

    QElapsedTimer hidden;
};

// Hidden, the window draws nothing and its timers rest; shown again, its next ticks show the
// wheel, the title's colours and the marquee where a window never hidden would show them after
// as many ticks as the hidden stretch held.
TEST_F(HiddenMainWindow, RestsAndShownAgainGoesOnAsIfItsTicksHadAllCome)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return wheelFrame() >= 0; }, 5000));
    for (const char* name : kTimers)
        timer(form1.get(), name)->stop();
    // The marquee's text well into the band, where its left end can be read.
    for (int tick = 0; tick < 12; ++tick)
        tickAll();
    const QImage before = form1->grab().toImage();
    const int frameBefore = wheelFrame();
    const int textBefore = textStart();
    ASSERT_GT(textBefore, 150);
    const RandomGenerator colorsBefore = programRandom();

    hideWithTimersRunning();
    QTest::qWait(350);
    for (const char* name : kTimers)
        EXPECT_FALSE(timer(form1.get(), name)->isActive()) << name << " does not rest";
    EXPECT_EQ(form1->grab().toImage(), before) << "drawn while hidden";
    const qint64 leastHidden = hidden.elapsed();
    showAndStopTimers();
    const TicksBetween titleTicks(leastHidden, hidden.elapsed(), 100);
    const TicksBetween frames(leastHidden, hidden.elapsed(), 80);
    ASSERT_GE(titleTicks.least, 3);

    tickAll();
    const int frame = wheelFrame(frameBefore);
    EXPECT_TRUE(frames.holds(frame - frameBefore - 1))
        << "the wheel turned " << frame - frameBefore - 1 << " frames while hidden, not "
        << frames.least << " to " << frames.most;
    ASSERT_EQ((textBefore - textStart()) % 10, 0);
    const int marqueeTicks = (textBefore - textStart()) / 10 - 1;
    EXPECT_TRUE(titleTicks.holds(marqueeTicks))
        << "the marquee moved " << marqueeTicks << " ticks while hidden, not " << titleTicks.least
        << " to " << titleTicks.most;

    // The title ticked as often as the marquee: its colours are the last pass of the tick that
    // follows as many, and the sequence stands where those ticks take it.
    constexpr int kColorsATick = TitleFlicker::kPasses * 19;
    RandomGenerator expected = colorsBefore;
    expected.skipColors(marqueeTicks * kColorsATick + (TitleFlicker::kPasses - 1) * 19 - 1);
    const QColor first = expected.nextColor();
    EXPECT_TRUE(
        testing::glyphColors(form1->grab().toImage(), QRect(92, 25, 10, 20)).count(first.rgb()))
        << "the title's first letter is not in the colour the sequence reached";
    expected = colorsBefore;
    expected.skipColors((marqueeTicks + 1) * kColorsATick);
    EXPECT_EQ(testing::nextColors(programRandom()), testing::nextColors(expected));
}

// The results window draws from the title's colour sequence. A request made while the main
// window rests unseen finds the sequence where the title's ticks would have taken it, had
// they all come: the results window's titles flicker in the colours they would have had.
TEST_F(HiddenMainWindow, TheResultsWindowDrawsTheColoursTheTitlesTicksWouldHaveLeft)
{
    stopResultsTimers();
    const RandomGenerator colorsBefore = programRandom();
    hideWithTimersRunning();
    QTest::qWait(350);
    ASSERT_FALSE(timer(form1.get(), "Timer1")->isActive()) << "the title's timer does not rest";
    const qint64 leastHidden = hidden.elapsed();

    enterDate(QStringLiteral("15"), QStringLiteral("08"), QStringLiteral("1985"));
    std::optional<qint64> titleTicks;
    RandomGenerator whenShown;
    QImage flickered;
    modals.onNextModal([&](QWidget*) {
        timer(form1.get(), "Timer1")->stop();
        whenShown = programRandom();
        const TicksBetween possible(leastHidden, hidden.elapsed(), 100);
        for (qint64 ticks = possible.least; ticks <= possible.most && !titleTicks; ++ticks) {
            RandomGenerator reached = colorsBefore;
            reached.skipColors(ticks * TitleFlicker::kPasses * 19);
            if (testing::nextColors(reached) == testing::nextColors(whenShown))
                titleTicks = ticks;
        }
        fire(form2.get(), "Timer3");
        flickered = form2->grab().toImage();
        form2->close();
    });
    // As the enter picture's click, which the hidden window cannot be given by the mouse.
    QMetaObject::invokeMethod(picture("Image1"), "clicked");
    modals.stop();
    ASSERT_TRUE(titleTicks) << "the results window found the colours where no whole number of "
                               "the title's ticks over the hidden stretch takes them";
    EXPECT_GE(*titleTicks, 3);

    // What the flicker drew is what it draws from there in a window never hidden.
    QWidget window;
    window.resize(form2->size());
    DrawingLayer layer(&window, window.size());
    drawResultsTitles(layer);
    RandomGenerator random = whenShown;
    ResultsFlicker(layer, random).tick();
    const QImage expected = testing::paintedLayer(layer, window);
    for (const QPoint title :
        { QPoint(5, 140), QPoint(205, 5), QPoint(405, 140), QPoint(600, 5), QPoint(325, 490) }) {
        const QRect area(title, QSize(180, 22));
        const std::set<QRgb> drawn = testing::glyphColors(expected, area);
        const std::set<QRgb> shown = testing::glyphColors(flickered, area);
        EXPECT_FALSE(drawn.empty());
        EXPECT_TRUE(std::includes(shown.begin(), shown.end(), drawn.begin(), drawn.end()))
            << "the title at " << title.x() << "," << title.y() << " is not in the colours "
            << "a window never hidden draws";
    }
}

class MissingPicture : public testing::WindowsTest {
protected:
    void writePictures() override { modals.answerNextMessageBox(seen); }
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
        modals.answerNextMessageBox(seen);
    }
    bool startsNormally() const override { return false; }
    testing::SeenMessageBox seen;
};

TEST_F(UnreadablePicture, ShowsTheErrorBoxAndTheWindowRunsOnWithoutTheWheel)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.seen; }, 3000));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "Bitmap image is not valid.");
    EXPECT_TRUE(waitForTicks(form1.get(), "Timer2", 3));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_TRUE(showsNoWheel());
}

} // namespace
} // namespace zodra
