// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/clickable_label.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/rotation_reference.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zodra::testing {

// Both windows as the program creates them, run in a folder of their own that holds the data
// file (and whatever else a test puts there), with the main window shown and active.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        writeFile(folder / "Zodra.dat", dataFile());
        writePictures();
        form1 = std::make_unique<Form1>();
        form2 = std::make_unique<Form2>(form1.get());
        form1->setResultsWindow(form2.get());
        form1->show();
        if (startsNormally()) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
        }
    }

    void TearDown() override
    {
        modals.stop();
        form2.reset();
        form1.reset();
        QDir::setCurrent(m_previousFolder);
    }

    virtual std::string dataFile() const
    {
        return encodedLines(
            { "@S5", "Leo", "@G2", "Ox", "@L8", "August", "@Z23", "Poppy", "@N15", "Fifteen" });
    }

public:
    static QImage smallPicture()
    {
        QImage picture(21, 15, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(10 * x, 15 * y, 200 - 5 * x));
        return picture;
    }

protected:
    // False where the window's start is interrupted by a message.
    virtual bool startsNormally() const { return true; }

    // Small pictures for the rotation and the blink, which may come round during any test
    // that keeps the results window open; tests about the pictures put their own.
    virtual void writePictures()
    {
        smallPicture().save(QStringLiteral("krug.bmp"));
        smallPicture().save(QStringLiteral("koto.bmp"));
        smallPicture().save(QStringLiteral("kotz.bmp"));
    }

    // A window's timer, found by its name: Timer1 (the main window's title flicker), Timer2 (its
    // marquee; the results window's blink), Timer3 (the results window's title flicker).
    static QTimer* timer(QWidget* window, const char* name) { return child<QTimer>(window, name); }

    // Does at once what the timer does when its time comes.
    static void fire(QWidget* window, const char* name)
    {
        if (QTimer* found = timer(window, name))
            QMetaObject::invokeMethod(found, "timeout");
    }

    // Waits while the timer fires the given number of times.
    static bool waitForTicks(QWidget* window, const char* name, int ticks)
    {
        QTimer* found = timer(window, name);
        if (!found)
            return false;
        QSignalSpy spy(found, &QTimer::timeout);
        return QTest::qWaitFor([&] { return spy.count() >= ticks; }, 5000);
    }

    // For tests that run the results window's ticks by hand, so its own timers cannot add any.
    void stopResultsTimers()
    {
        for (const char* name : { "Timer2", "Timer3" }) {
            if (QTimer* found = timer(form2.get(), name))
                found->stop();
        }
    }

    // What the window shows in the area, in window pixels.
    static QImage shown(QWidget* window, const QRect& area)
    {
        return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Where the wheel stands: the small picture, 21 x 15, at (10, 7).
    static constexpr QRect kWheel { 10, 7, 21, 15 };

    // Where the wheel would stand, the window's black.
    bool showsNoWheel() const
    {
        QImage black(kWheel.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        return shown(form1.get(), kWheel) == black;
    }

    // Which frame of the small picture's turning the main window shows: the first of frames
    // from to 400 that it equals, or -1 for none.
    int wheelFrame(int from = 0) const
    {
        const QImage wheel = shown(form1.get(), kWheel);
        for (int frame = from; frame <= 400; ++frame) {
            if (wheel == formulaFrame(frame))
                return frame;
        }
        return -1;
    }

    // Waits until the window shows another frame than the given one, as frameShown(from) reads
    // it, and gives that frame (-1 for none of the formula's), from the one reading.
    template <typename FrameShown> static int nextFrameShown(int frame, FrameShown frameShown)
    {
        int next = frame;
        // Whether it came shows in what is returned.
        (void)QTest::qWaitFor(
            [&] {
                next = frameShown(frame);
                return next != frame;
            },
            5000);
        return next;
    }

    // The controls, found by their names as a person finds them by their place.
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(form1.get(), name); }
    ClickableLabel* picture(const char* name) const
    {
        return child<ClickableLabel>(form1.get(), name);
    }
    QPlainTextEdit* memo(const char* name) const
    {
        return child<QPlainTextEdit>(form2.get(), name);
    }
    QPushButton* returnButton() const { return child<QPushButton>(form2.get(), "BitBtn1"); }

    template <typename Control> static Control* child(QWidget* window, const char* name)
    {
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            ADD_FAILURE() << "no control named " << name;
        return control;
    }

    void enterDate(const QString& day, const QString& month, const QString& year)
    {
        edit("Edit1")->setText(day);
        edit("Edit2")->setText(month);
        edit("Edit3")->setText(year);
    }

    void clickEnter() { QTest::mouseClick(picture("Image1"), Qt::LeftButton); }

    // Runs the steps inside the results window, shown by a request for 15.08 of the year, then
    // closes it.
    void whileShown(std::function<void()> inside, const QString& year = QStringLiteral("1985"))
    {
        enterDate(QStringLiteral("15"), QStringLiteral("08"), year);
        bool ran = false;
        modals.onNextModal([&](QWidget*) {
            inside();
            ran = true;
            form2->close();
        });
        clickEnter();
        modals.stop();
        EXPECT_TRUE(ran) << "the results window did not open";
    }

    // Types as a person does: each key goes to whatever has the focus at that moment.
    static void type(const QString& keys)
    {
        for (const QChar key : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }

    TempDir folder;
    ModalWatcher modals;
    std::unique_ptr<Form1> form1;
    std::unique_ptr<Form2> form2;

private:
    // The small picture's frames by the formula, each worked out once for the whole test.
    const QImage& formulaFrame(int frame) const
    {
        while (int(m_formulaFrames.size()) <= frame) {
            m_formulaFrames.push_back(testing::rotateStraightforward(
                smallPicture(), testing::angleOfFrame(int(m_formulaFrames.size()))));
        }
        return m_formulaFrames[std::size_t(frame)];
    }

    QString m_previousFolder;
    mutable std::vector<QImage> m_formulaFrames;
};

} // namespace zodra::testing
