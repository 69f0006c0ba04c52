#pragma once

#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/clickable_label.h"
#include "support/fixtures.h"
#include "support/windows_probe.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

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

    // For tests that run the results window's ticks by hand, so its own timers cannot add any.
    void stopResultsTimers() { WindowsProbe::stopTimers(*form2); }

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

    // Types as a person does: each key goes to whatever has the focus at that moment.
    static void type(const QString& keys)
    {
        for (const QChar key : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }

    TempDir folder;
    std::unique_ptr<Form1> form1;
    std::unique_ptr<Form2> form2;

private:
    QString m_previousFolder;
};

} // namespace zodra::testing
