#pragma once

#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/clickable_label.h"
#include "support/fixtures.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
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
        form1 = std::make_unique<Form1>();
        form2 = std::make_unique<Form2>(form1.get());
        form1->setResultsWindow(form2.get());
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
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

    void enterDate(const QString& day, const QString& month, const QString& year)
    {
        form1->Edit1->setText(day);
        form1->Edit2->setText(month);
        form1->Edit3->setText(year);
    }

    void clickEnter() { QTest::mouseClick(form1->Image1, Qt::LeftButton); }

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
