// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/animations.h"
#include "UnitForm1/animations.h"
#include "common/random_color.h"
#include "support/layer_colors.h"
#include "support/modal.h"
#include "support/painted_layer.h"
#include "support/picture_watch.h"
#include "support/random_draws.h"
#include "support/windows_fixture.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

namespace zodra {
namespace {

const QColor kTitleBlue(100, 100, 200);

struct FlickerLetter {
    QPoint position;
    bool lastOfTitle;
};

// The flicker's letters in drawing order, from the table of positions.
std::vector<FlickerLetter> flickerLetters()
{
    std::vector<FlickerLetter> letters;
    const auto title = [&](std::vector<int> xs, int y) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            letters.push_back({ QPoint(xs[i], y), i + 1 == xs.size() });
    };
    title({ 10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160 }, 140);
    title({ 210, 225, 240, 255, 270, 285, 300, 315, 335 }, 5);
    title({ 410, 425, 440, 455, 470, 485, 500, 515, 530, 545 }, 140);
    title({ 605, 625, 640, 655, 670, 685, 700, 715, 730 }, 5);
    title({ 330, 345, 360, 375, 390, 405, 420, 435, 450, 465, 480 }, 490);
    return letters;
}

class ResultsLayer : public ::testing::Test {
protected:
    void SetUp() override { window.resize(821, 709); }
    QWidget window;
    DrawingLayer layer { &window, QSize(821, 709) };
};

TEST_F(ResultsLayer, FlickerFollowsTheMainWindowsInOneColourSequence)
{
    QWidget mainWindow;
    DrawingLayer mainLayer(&mainWindow, QSize(446, 567));
    RandomGenerator random;
    TitleFlicker(mainLayer, random).tick();
    RandomGenerator expected = random;
    drawResultsTitles(layer);
    ResultsFlicker(layer, random).tick();

    // The burst drawn in full: 200 passes, every letter in the current colour, a new colour
    // after each but the last of a title. What stays on the window is the last pass.
    const std::vector<FlickerLetter> letters = flickerLetters();
    std::vector<QColor> shown(letters.size());
    QColor current;
    for (int pass = 0; pass < 200; ++pass) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            shown[i] = current;
            if (!letters[i].lastOfTitle)
                current = expected.nextColor();
        }
    }
    const QImage painted = testing::paintedLayer(layer, window);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QPoint position = letters[i].position;
        const auto colors
            = testing::glyphColors(painted, QRect(position + QPoint(1, 4), QSize(10, 14)));
        EXPECT_TRUE(colors.count(shown[i].rgb())) << position.x() << "," << position.y();
        EXPECT_FALSE(colors.count(kTitleBlue.rgb())) << position.x() << "," << position.y();
    }
    EXPECT_EQ(testing::nextColors(random), testing::nextColors(expected));
}

TEST_F(ResultsLayer, FloralTitleIsBlankedFrom605)
{
    drawResultsTitles(layer);
    ASSERT_FALSE(
        testing::glyphColors(testing::paintedLayer(layer, window), QRect(610, 5, 200, 20)).empty());
    RandomGenerator random;
    ResultsFlicker(layer, random).tick();
    // Between 605 and 610 there is black now, where the layer was empty before.
    const QImage painted = testing::paintedLayer(layer, window);
    EXPECT_EQ(painted.pixel(606, 6), qRgb(0, 0, 0));
    EXPECT_EQ(painted.pixel(604, 6), qRgba(0, 0, 0, 0));
}

// How often the results window's animations come, as their timers are set from start-up: the
// blink every four seconds, the title flicker every ten, and within a blink a picture every
// 100 ms, timed once for each step.
struct ScheduleCase {
    const char* timer;
    int interval; // ms
    bool repeats;
    bool runsFromStartUp;
    friend void PrintTo(const ScheduleCase& value, std::ostream* out) { *out << value.timer; }
};

class ResultsSchedule : public testing::WindowsTest,
                        public ::testing::WithParamInterface<ScheduleCase> { };

TEST_P(ResultsSchedule, EachTimerKeepsItsPeriod)
{
    const ScheduleCase& row = GetParam();
    QTimer* found = timer(form2.get(), row.timer);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->interval(), row.interval);
    EXPECT_EQ(!found->isSingleShot(), row.repeats);
    EXPECT_EQ(found->isActive(), row.runsFromStartUp);
}

INSTANTIATE_TEST_SUITE_P(Timers, ResultsSchedule,
    ::testing::Values(ScheduleCase { "Timer2", 4000, true, true },
        ScheduleCase { "Timer3", 10000, true, true },
        ScheduleCase { "blinkStepTimer", 100, false, false }),
    [](const auto& info) { return std::string(info.param.timer); });

class Form2Animations : public testing::WindowsTest {
protected:
    void writePictures() override
    {
        WindowsTest::writePictures();
        picture(Qt::green).save("koto.bmp");
        picture(Qt::red).save("kotz.bmp");
    }
    static QImage picture(QColor color)
    {
        QImage image(106, 34, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    void SetUp() override
    {
        WindowsTest::SetUp();
        stopResultsTimers();
        image1.start(form2.get(), kImage1Middle);
    }
    void TearDown() override
    {
        image1.stop();
        WindowsTest::TearDown();
    }

    // Where the pictures of Image1 show: in the middle of it.
    static constexpr QPoint kImage1Middle { 208 + 50, 483 + 17 };
    QRgb image1Color()
    {
        return form2->grab(QRect(kImage1Middle, QSize(1, 1))).toImage().pixel(0, 0);
    }

    // The pictures Image1 shows, from before the test's first step.
    testing::PictureWatch image1;

    // The colours drawn in a title's place: none but the window's black before it is drawn.
    std::set<QRgb> titleColors(const QPoint& position) const
    {
        return testing::glyphColors(form2->grab().toImage(), QRect(position, QSize(60, 20)));
    }
};

// Hidden from start-up until the first request, the results window draws nothing until then.
TEST_F(Form2Animations, DrawsNothingUntilFirstShown)
{
    EXPECT_TRUE(titleColors({ 210, 5 }).empty());
    whileShown([&] { EXPECT_FALSE(titleColors({ 210, 5 }).empty()); });
}

TEST_F(Form2Animations, StaticTitlesAppearInTheirBlueAtEachShowing)
{
    const QPoint positions[] = { { 10, 140 }, { 210, 5 }, { 410, 140 }, { 610, 5 }, { 330, 490 } };
    for (int showing = 0; showing < 2; ++showing) {
        whileShown([&] {
            for (const QPoint& position : positions) {
                const std::set<QRgb> colors = titleColors(position);
                EXPECT_TRUE(colors.count(kTitleBlue.rgb())) << position.x() << "," << position.y();
                // Edges are the same blue blended into the black cell, nothing else.
                for (const QRgb color : colors)
                    EXPECT_TRUE(qRed(color) == qGreen(color)
                        && std::abs(qBlue(color) - 2 * qRed(color)) <= 2)
                        << std::hex << color;
            }
            fire(form2.get(), "Timer3"); // multicoloured until the next showing
        });
    }
}

// kotz.bmp is red, koto.bmp green, and then blue.
TEST_F(Form2Animations, BlinkShowsShutOpenShutOpenEachReadAfresh)
{
    constexpr QRgb kShut = qRgb(255, 0, 0);
    whileShown([&] {
        fire(form2.get(), "Timer2");
        ASSERT_TRUE(image1.waitForChanges(4));
        EXPECT_EQ(image1Color(), qRgb(0, 255, 0));
        picture(Qt::blue).save("koto.bmp");
        fire(form2.get(), "Timer2");
        ASSERT_TRUE(image1.waitForChanges(8));
        EXPECT_EQ(image1Color(), qRgb(0, 0, 255));
    });
    EXPECT_EQ(image1.changes(),
        (std::vector<QRgb> { kShut, qRgb(0, 255, 0), kShut, qRgb(0, 255, 0), kShut, qRgb(0, 0, 255),
            kShut, qRgb(0, 0, 255) }));
}

// Closed in the middle of a blink and shown again at once: the eyes are open and stay still
// until the next blink.
TEST_F(Form2Animations, ClosingEndsTheBlinkInProgress)
{
    whileShown([&] {
        fire(form2.get(), "Timer2");
        ASSERT_TRUE(image1.waitForChanges(4));
        fire(form2.get(), "Timer2");
        EXPECT_EQ(image1Color(), qRgb(255, 0, 0)); // shut, as the window closes
    });
    whileShown([&] {
        EXPECT_EQ(image1Color(), qRgb(0, 255, 0));
        // The blink that was cut short has no step left to come.
        const auto* steps = form2->findChild<QTimer*>(QStringLiteral("blinkStepTimer"));
        ASSERT_NE(steps, nullptr);
        EXPECT_FALSE(steps->isActive());
        EXPECT_EQ(image1Color(), qRgb(0, 255, 0));
    });
}

TEST_F(Form2Animations, BlinkWaitsWithoutBlockingTheWindow)
{
    whileShown([&] {
        fire(form2.get(), "Timer2");
        EXPECT_EQ(image1.changes().size(), 1u); // the rest follow from the event loop
        ASSERT_TRUE(image1.waitForChanges(4));
    });
}

struct MissingCase {
    const char* name;
    const char* file;
    const char* message;
    friend void PrintTo(const MissingCase& value, std::ostream* out) { *out << value.name; }
};

class MissingBlinkPicture : public Form2Animations,
                            public ::testing::WithParamInterface<MissingCase> { };

TEST_P(MissingBlinkPicture, IsReportedClosesTheWindowAndLoadsNothing)
{
    std::filesystem::remove(folder / GetParam().file);
    testing::SeenMessageBox seen;
    enterDate("15", "08", "1985");
    modals.onNextModal([&](QWidget*) {
        modals.answerNextMessageBox(seen);
        fire(form2.get(), "Timer2");
    });
    clickEnter(); // returns once the results window has closed

    EXPECT_EQ(seen.text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.window, form2.get());
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(image1.changes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingBlinkPicture,
    ::testing::Values(MissingCase { "open_eyes", "koto.bmp", "Файл koto.bmp не найден!" },
        MissingCase { "shut_eyes", "kotz.bmp", "Файл kotz.bmp не найден!" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2Animations, TimersDoNothingWhileTheWindowIsHidden)
{
    std::filesystem::remove(folder / "koto.bmp");
    // The main window's flicker draws from the same sequence.
    timer(form1.get(), "Timer1")->stop();
    const RandomGenerator before = programRandom();
    fire(form2.get(), "Timer3");
    fire(form2.get(), "Timer2"); // no message about koto.bmp either: the test would hang on it
    EXPECT_EQ(testing::nextColors(programRandom()), testing::nextColors(before));
    EXPECT_TRUE(image1.changes().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace zodra
