// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: names, roles and the actions it can take.
#include "common/clickable_label.h"
#include "support/modal.h"
#include "support/windows_fixture.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace zodra {
namespace {

class Accessibility : public testing::WindowsTest {
protected:
    static QAccessibleInterface* of(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget);
    }
    static QString name(QWidget* widget) { return of(widget)->text(QAccessible::Name); }
};

TEST_F(Accessibility, BothWindowsAreNamedThoughTheirTitleBarsAreEmpty)
{
    EXPECT_EQ(name(form1.get()), "Велисторный гороскоп");
    EXPECT_EQ(name(form2.get()), "Ваш гороскоп");
}

// Each field by the label before it: day, month and year can be told apart.
TEST_F(Accessibility, DateFieldsAreNamedByTheirLabels)
{
    const std::pair<const char*, const char*> fields[]
        = { { "Edit1", "День (ДД):" }, { "Edit2", "Месяц (ММ):" }, { "Edit3", "Год (ГГГГ):" } };
    for (const auto& [field, label] : fields) {
        SCOPED_TRACE(field);
        EXPECT_EQ(name(edit(field)), QString::fromUtf8(label));
        EXPECT_EQ(of(edit(field))->role(), QAccessible::EditableText);
        EXPECT_FALSE(of(edit(field))->text(QAccessible::Description).isEmpty());
    }
}

TEST_F(Accessibility, PicturesAreButtonsAndTheSiteLabelALinkThatCanBePressed)
{
    struct Control {
        const char* name;
        QAccessible::Role role;
        const char* spoken;
    };
    const Control controls[] = { { "Image1", QAccessible::Button, "Войти" },
        { "Image2", QAccessible::Button, "Выйти" }, { "Label4", QAccessible::Link, "Сайт" } };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        QAccessibleInterface* interface = of(picture(control.name));
        EXPECT_EQ(interface->role(), control.role);
        EXPECT_EQ(interface->text(QAccessible::Name), QString::fromUtf8(control.spoken));
        ASSERT_NE(interface->actionInterface(), nullptr);
        EXPECT_EQ(interface->actionInterface()->actionNames(),
            QStringList { QAccessibleActionInterface::pressAction() });
    }
}

// A press from a screen reader does what a click does.
TEST_F(Accessibility, PressingTheEnterPictureShowsTheReadings)
{
    edit("Edit1")->setText("15");
    edit("Edit2")->setText("08");
    edit("Edit3")->setText("1985");
    bool shown = false;
    modals.onNextModal([&](QWidget* modal) {
        shown = modal == form2.get();
        returnButton()->click();
    });
    of(picture("Image1"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
    EXPECT_EQ(memo("Memo1")->toPlainText(), "Leo");
}

TEST_F(Accessibility, PressingTheExitPictureClosesTheWindow)
{
    QSignalSpy closed(form1.get(), &Form1::closed);
    of(picture("Image2"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form1->isVisible(); }, 5000));
    EXPECT_EQ(closed.count(), 1);
}

// Their titles are only drawn; their text stays readable through the text interface.
TEST_F(Accessibility, ReadingPanesAreNamedAfterTheirSystems)
{
    const std::pair<const char*, const char*> panes[]
        = { { "Memo1", "Европейский" }, { "Memo2", "Китайский" }, { "Memo3", "Славянский" },
              { "Memo4", "Цветочный" }, { "Memo5", "Нумерология" } };
    for (const auto& [pane, system] : panes) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(name(memo(pane)), QString::fromUtf8(system));
        EXPECT_NE(of(memo(pane))->textInterface(), nullptr);
    }
}

// Saving, printing and copying the reading have no control of their own: a pane says which
// keys do them.
TEST_F(Accessibility, ReadingPanesNameTheKeysThatKeepTheReading)
{
    for (const char* pane : { "Memo1", "Memo2", "Memo3", "Memo4", "Memo5" }) {
        EXPECT_EQ(of(memo(pane))->text(QAccessible::Description).toStdString(),
            "Ctrl+S — сохранить гороскоп, Ctrl+P — печать, Ctrl+Shift+C — копировать всё.")
            << pane;
    }
}

} // namespace
} // namespace zodra
