// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, windows included, against damaged, missing and odd files: every row is a
// file a person's copy may meet, with what the program does about it. It never crashes, hangs
// or loses its window; each failure gets its message or the error box, and the program goes on.

#include "UnitForm1/rotating_picture.h"
#include "common/application_title.h"
#include "support/modal.h"
#include "support/picture_watch.h"
#include "support/windows_fixture.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace zodra {
namespace {

using testing::encodedLines;
using testing::SeenMessageBox;

const std::string kSections = encodedLines(
    { "@S5", "Leo", "@G2", "Ox", "@L8", "August", "@Z23", "Poppy", "@N15", "Fifteen" });

enum class Outcome {
    Results, // the results window opens
    MissingDataFile, // its message, then the program ends
    ErrorBox, // the error box; no results window
};

struct DataFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    Outcome outcome;
    const char* european; // Memo1 afterwards
    const char* chinese; // Memo2 afterwards
    friend void PrintTo(const DataFileCase& value, std::ostream* out) { *out << value.name; }
};

auto contents(std::string bytes)
{
    return [bytes](const std::filesystem::path& file) { testing::writeFile(file, bytes); };
}

std::string everyByte(int times)
{
    std::string bytes;
    for (int i = 0; i < times; ++i)
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>(value);
    return bytes;
}

std::string withCrLf(std::string text)
{
    std::string result;
    for (char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

class DamagedDataFile : public testing::WindowsTest,
                        public ::testing::WithParamInterface<DataFileCase> {
protected:
    std::string dataFile() const override { return {}; }
};

TEST_P(DamagedDataFile, GetsTheOutcomeAUserWouldExpect)
{
    const DataFileCase& row = GetParam();
    std::filesystem::remove(folder / "Zodra.dat");
    row.write(folder / "Zodra.dat");
    QSignalSpy closed(form1.get(), &Form1::closed);
    SeenMessageBox seen;
    bool resultsShown = false;
    enterDate("15", "08", "1985");
    modals.onNextModal([&](QWidget* modal) {
        if (modal == form2.get()) {
            resultsShown = true;
            form2->close();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen = { true, box->windowTitle(), box->text(), box->icon(), 1 };
        box->accept();
    });
    clickEnter();

    switch (row.outcome) {
    case Outcome::Results:
        EXPECT_TRUE(resultsShown);
        EXPECT_FALSE(seen.seen) << seen.text.toStdString();
        break;
    case Outcome::MissingDataFile:
        // The program's own message, then the main window closes and the program ends.
        EXPECT_EQ(seen.text, "Файл Zodra.dat не найден!");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(form1->isVisible());
        return;
    case Outcome::ErrorBox:
        EXPECT_FALSE(resultsShown);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.title, applicationTitle());
        EXPECT_EQ(seen.text, "Uneven size in DecodeToStream.");
        break;
    }
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(memo("Memo1")->toPlainText(), QString::fromUtf8(row.european));
    EXPECT_EQ(memo("Memo2")->toPlainText(), QString::fromUtf8(row.chinese));
}

const char* const kYearHeading = "Ваш год рождения";
const char* const kOx = "Ваш год рождения\nOx";

INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataFile,
    ::testing::Values(
        DataFileCase { "missing", [](const auto&) {}, Outcome::MissingDataFile, "", "" },
        DataFileCase { "folder_of_that_name",
            [](const auto& file) { std::filesystem::create_directory(file); },
            Outcome::MissingDataFile, "", "" },
        DataFileCase { "empty", contents(""), Outcome::Results, "", kYearHeading },
        // The Ctrl-Z among the bytes ends the file before any line could fail.
        DataFileCase {
            "every_byte_value", contents(everyByte(4)), Outcome::Results, "", kYearHeading },
        DataFileCase { "high_bytes_without_line_end",
            contents(everyByte(4).substr(128, 128) + everyByte(1).substr(128)), Outcome::Results,
            "", kYearHeading },
        DataFileCase { "garbage_line_of_uneven_length", contents("\xff\xfe\xfd\n" + kSections),
            Outcome::ErrorBox, "", "" },
        // Written only when its row runs: every test program made holds all the rows.
        DataFileCase { "line_of_50_megabytes",
            [](const auto& file) {
                testing::writeFile(file, std::string(50'000'000, 'A') + "\n" + kSections);
            },
            Outcome::Results, "Leo", kOx },
        DataFileCase {
            "crlf_line_ends", contents(withCrLf(kSections)), Outcome::Results, "Leo", kOx },
        DataFileCase { "ctrl_z_after_the_first_section",
            contents(encodedLines({ "@S5", "Leo" }) + "\x1a" + kSections), Outcome::Results, "Leo",
            kYearHeading },
        DataFileCase { "characters_outside_the_alphabet",
            contents(encodedLines({ "@S5" }) + "TGVv!!!!\n"
                + kSections.substr(kSections.find('\n') + 1)),
            Outcome::Results, "Leo\nLeo", kOx },
        DataFileCase { "uneven_line_opening_a_section",
            contents(encodedLines({ "@S5" }) + "QUJ\n" + kSections), Outcome::ErrorBox, "", "" },
        DataFileCase { "uneven_line_inside_a_section",
            contents(
                encodedLines({ "@S5", "Leo" }) + "QUJ\n" + encodedLines({ "more", "@G2", "Ox" })),
            Outcome::ErrorBox, "Leo", "" },
        DataFileCase { "uneven_line_ending_a_section",
            contents(encodedLines({ "@S5", "Leo", "more" }) + "QUJDRA=\n"
                + encodedLines({ "@G2", "Ox" })),
            Outcome::ErrorBox, "Leo\nmore", "" },
        DataFileCase { "file_that_cannot_be_opened",
            [](const auto& file) { testing::makeUnopenableFile(file); }, Outcome::Results, "",
            kYearHeading },
        // Nothing ever writes to it: reading it would wait for ever.
        DataFileCase { "fifo", [](const auto& file) { testing::makeFifo(file); }, Outcome::Results,
            "", kYearHeading }),
    [](const auto& info) { return std::string(info.param.name); });

// A bitmap of the given size, 8 bits a pixel, whose pixel rows are left to the file system as
// a hole: a real 8000 x 8000 picture in a moment.
void writeBlankBitmap(const std::filesystem::path& file, int width, int height)
{
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 8 + 31) / 32 * 4;
    const std::uint32_t pixelsOffset = 14 + 40 + 256 * 4;
    const std::uint32_t fileSize = pixelsOffset + rowBytes * static_cast<std::uint32_t>(height);
    std::string header(pixelsOffset, '\0');
    const auto put = [&header](std::size_t offset, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[offset + i] = static_cast<char>(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, fileSize, 4);
    put(10, pixelsOffset, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(46, 256, 4);
    testing::writeFile(file, header);
    std::filesystem::resize_file(file, fileSize);
}

std::string validBitmap()
{
    const testing::TempDir dir;
    const auto path = dir / "valid.bmp";
    testing::WindowsTest::smallPicture().save(QString::fromStdString(path.string()), "BMP");
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

struct PictureCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    const char* message; // what the start-up shows; empty when the wheel turns
    QMessageBox::Icon icon;
    friend void PrintTo(const PictureCase& value, std::ostream* out) { *out << value.name; }
};

class DamagedWheelPicture : public testing::WindowsTest,
                            public ::testing::WithParamInterface<PictureCase> {
protected:
    void writePictures() override
    {
        GetParam().write(folder / "krug.bmp");
        modals.answerNextMessageBox(seen);
    }
    bool startsNormally() const override { return false; }
    SeenMessageBox seen;
};

TEST_P(DamagedWheelPicture, IsReportedAndTheWindowRunsOnOrEnds)
{
    const PictureCase& row = GetParam();
    QSignalSpy closed(form1.get(), &Form1::closed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.seen; }, 5000));
    EXPECT_EQ(seen.text, QString::fromUtf8(row.message));
    EXPECT_EQ(seen.icon, row.icon);
    EXPECT_EQ(seen.window, form1.get());
    if (row.icon == QMessageBox::NoIcon) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 2000));
        return;
    }
    // The window stays, answers and animates; only the wheel is missing.
    EXPECT_TRUE(waitForTicks(form1.get(), "Timer2", 3));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_TRUE(showsNoWheel());
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedWheelPicture,
    ::testing::Values(PictureCase { "missing", [](const auto&) {}, "Файл krug.bmp не найден!",
                          QMessageBox::NoIcon },
        PictureCase { "empty", contents(""), "Bitmap image is not valid.", QMessageBox::Critical },
        PictureCase { "not_a_picture", contents("BM\x01\x02 words, not pixels"),
            "Bitmap image is not valid.", QMessageBox::Critical },
        PictureCase { "truncated",
            [](const auto& file) { testing::writeFile(file, validBitmap().substr(0, 400)); },
            "Bitmap image is not valid.", QMessageBox::Critical },
        PictureCase { "eight_thousand_square",
            [](const auto& file) { writeBlankBitmap(file, 8000, 8000); },
            "Bitmap image is too large.", QMessageBox::Critical },
        PictureCase { "fifo", [](const auto& file) { testing::makeFifo(file); },
            "Bitmap image is not valid.", QMessageBox::Critical }),
    [](const auto& info) { return std::string(info.param.name); });

// The largest picture the program takes is accepted and turns. Its frame is drawn at its
// centre, far beyond the window, so nothing of it is computed; the window goes on answering
// and animating. (How a frame's rows are sliced is tested on the rotation itself.)
class LargeWheelPicture : public testing::WindowsTest {
protected:
    void writePictures() override { writeBlankBitmap(folder / "krug.bmp", 4096, 4096); }
};

TEST_F(LargeWheelPicture, TurnsWhileTheWindowGoesOn)
{
    // Its frames come due every 80 ms once it has started.
    ASSERT_TRUE(waitForTicks(form1.get(), "rotationFrameTimer", 3));
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    QTest::keyClicks(edit("Edit1"), "1");
    EXPECT_EQ(edit("Edit1")->text(), "1");
    EXPECT_TRUE(waitForTicks(form1.get(), "Timer2", 2));
}

struct BlinkCase {
    const char* name;
    const char* file;
    std::function<void(const std::filesystem::path&)> write;
    int picturesShown; // before the failing one
    friend void PrintTo(const BlinkCase& value, std::ostream* out) { *out << value.name; }
};

class DamagedBlinkPicture : public testing::WindowsTest,
                            public ::testing::WithParamInterface<BlinkCase> {
protected:
    void writePictures() override
    {
        WindowsTest::writePictures();
        QImage picture(106, 34, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.save("koto.bmp");
        picture.save("kotz.bmp");
        std::filesystem::remove(folder / GetParam().file);
        GetParam().write(folder / GetParam().file);
    }
};

// The blink stops at the damaged picture with the error box; the window stays open.
TEST_P(DamagedBlinkPicture, ShowsTheErrorBoxAndKeepsTheWindow)
{
    stopResultsTimers();
    // Image1's pictures, in the middle of it.
    testing::PictureWatch image1;
    image1.start(form2.get(), QPoint(208 + 50, 483 + 17));
    SeenMessageBox seen;
    bool stillShown = false;
    enterDate("15", "08", "1985");
    modals.onNextModal([&](QWidget*) {
        modals.answerNextMessageBox(seen);
        fire(form2.get(), "Timer2");
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.seen; }, 2000));
        QTest::qWait(50);
        stillShown = form2->isVisible();
        form2->close();
    });
    clickEnter();

    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "Bitmap image is not valid.");
    EXPECT_EQ(seen.window, form2.get());
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(image1.changes().size(), std::size_t(GetParam().picturesShown));
}

// One error box a showing: the blink rests after it, and reports the picture again only when
// the window is shown anew.
TEST_P(DamagedBlinkPicture, IsReportedOnceAShowing)
{
    stopResultsTimers();
    int boxes = 0;
    QTimer answerer; // answers every error box, counting them
    QObject::connect(&answerer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    answerer.start(10);
    enterDate("15", "08", "1985");
    for (int showing = 1; showing <= 2; ++showing) {
        modals.onNextModal([&](QWidget*) {
            // The open eyes come at the blink's second step.
            fire(form2.get(), "Timer2");
            fire(form2.get(), "blinkStepTimer");
            EXPECT_EQ(boxes, showing);
            // A blink that went on would meet the damaged picture again within two steps, and
            // its box would be answered before the step returns.
            for (int tick = 0; tick < 2; ++tick) {
                fire(form2.get(), "Timer2");
                fire(form2.get(), "blinkStepTimer");
                fire(form2.get(), "blinkStepTimer");
            }
            EXPECT_EQ(boxes, showing);
            form2->close();
        });
        clickEnter();
        EXPECT_EQ(boxes, showing);
    }
}

// While the blink rests after a damaged picture, a picture that goes missing is reported on the
// next tick all the same, and the window closes, as on any other tick.
class RestingBlink : public testing::WindowsTest {
protected:
    void writePictures() override
    {
        WindowsTest::writePictures();
        testing::writeFile(folder / "kotz.bmp", "no picture");
    }
};

TEST_F(RestingBlink, StillReportsAPictureGoneMissingAndCloses)
{
    stopResultsTimers();
    SeenMessageBox damaged;
    SeenMessageBox missing;
    bool closedByTheTick = false;
    enterDate("15", "08", "1985");
    modals.onNextModal([&](QWidget*) {
        modals.answerNextMessageBox(damaged);
        fire(form2.get(), "Timer2");
        EXPECT_TRUE(QTest::qWaitFor([&] { return damaged.seen; }, 2000));
        modals.stop();
        std::filesystem::remove(folder / "koto.bmp");
        modals.answerNextMessageBox(missing);
        fire(form2.get(), "Timer2");
        closedByTheTick = !form2->isVisible();
        form2->close();
    });
    clickEnter();

    EXPECT_EQ(damaged.text, "Bitmap image is not valid.");
    EXPECT_EQ(missing.text, "Файл koto.bmp не найден!");
    EXPECT_EQ(missing.window, form2.get());
    EXPECT_TRUE(closedByTheTick);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedBlinkPicture,
    ::testing::Values(BlinkCase { "empty_shut_eyes", "kotz.bmp", contents(""), 0 },
        BlinkCase { "shut_eyes_not_a_picture", "kotz.bmp", contents("no picture"), 0 },
        BlinkCase { "shut_eyes_fifo", "kotz.bmp", testing::makeFifo, 0 },
        BlinkCase { "empty_open_eyes", "koto.bmp", contents(""), 1 },
        BlinkCase { "open_eyes_not_a_picture", "koto.bmp", contents("no picture"), 1 },
        BlinkCase { "open_eyes_fifo", "koto.bmp", testing::makeFifo, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
