// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application_title.h"
#include "common/clickable_label.h"
#include "engine/base64.h"
#include "support/modal.h"
#include "support/windows_fixture.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>
#include <ostream>

namespace zodra {
namespace {

using testing::SeenMessageBox;

// Adds nothing to the shared fixture: it gives these tests a suite name of their own and the
// parameterised suites below a common base.
class Form1Test : public testing::WindowsTest { };

TEST_F(Form1Test, NoFieldHasTheFocusAtFirstAndTabLeadsToTheDay)
{
    EXPECT_FALSE(edit("Edit1")->hasFocus());
    EXPECT_FALSE(edit("Edit2")->hasFocus());
    EXPECT_FALSE(edit("Edit3")->hasFocus());
    // The key goes to whichever widget holds the focus, as a keyboard's would; sent straight to
    // Edit1 it would say nothing about where Tab leads from the start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(edit("Edit1")->hasFocus());
}

TEST_F(Form1Test, AfterAMessageTheFocusIsStillInTheFieldToCorrect)
{
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    // The six characters spread over the fields as the focus moves on: 15, 08, and 19 in the year,
    // which is then two characters short of its four.
    type("150819");
    ASSERT_TRUE(edit("Edit3")->hasFocus());
    SeenMessageBox seen;
    // The answer must be arranged before the click: the message box is modal, so the click's
    // handling does not return until the box has been closed.
    modals.answerNextMessageBox(seen);
    clickEnter();
    ASSERT_EQ(seen.text, "Неверно указан год рождения!");
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    // Only if the cursor still stands behind the 19, with nothing selected, does typing 85 make
    // 1985.
    type("85");
    EXPECT_EQ(edit("Edit3")->text(), "1985");
}

// On a display without a window manager the main window is never the active one; a field that
// Tab leads back to must still have its text selected, so that typing replaces it.
TEST_F(Form1Test, TabSelectsTheFieldsTextAlsoInAWindowThatIsNotActive)
{
    // A second window takes the activation, so that the main window is inactive here whether or
    // not a window manager is running.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(form1->isActiveWindow());
    edit("Edit1")->setFocus();
    // Keys are sent to the form's own focus widget, because QApplication::focusWidget() follows
    // the active window, which is the other one here.
    const auto press
        = [this](const QString& keys) { QTest::keyClicks(form1->focusWidget(), keys); };
    // A single character, so that the field does not pass the focus on by itself and the Tabs
    // below start from Edit1.
    press("1");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form1->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form1->focusWidget(), edit("Edit1"));
    press("4");
    // Had the old text not been selected, the 4 would have joined the 1 and the field would hold
    // two characters.
    EXPECT_EQ(edit("Edit1")->text(), "4");
}

// The date fields' group box as a person knows one: a frame that shows on the black window, and
// the caption standing on its top line, indented from the corner.
TEST_F(Form1Test, GroupBoxCaptionStandsOnAVisibleFrame)
{
    // All coordinates below are relative to this cut-out of 433 by 105 pixels, not to the window.
    const QImage box = form1->grab(QRect(7, 392, 433, 105)).toImage();
    const auto bright = [&box](int x, int y) { return qGray(box.pixel(x, y)) >= 96; };
    // The frame's top line: the first row where the left corner turns right.
    int top = 0;
    // Three bright pixels side by side mark the corner, since the left edge alone could light only
    // the first column. With no such row the loop ends at the image's height, 105, and the
    // assertion below fails.
    while (top < box.height() && !(bright(0, top) && bright(1, top) && bright(2, top)))
        ++top;
    ASSERT_LT(top, 20) << "no frame line near the top";
    for (int y = top; y < box.height() - 1; ++y)
        ASSERT_TRUE(bright(0, y)) << "left edge broken at " << y;
    for (int x = 0; x < box.width(); ++x)
        ASSERT_TRUE(bright(x, box.height() - 1)) << "bottom edge broken at " << x;
    // The caption: the rows and columns its letters cover, away from the frame's corner.
    int captionTop = box.height();
    int captionBottom = -1;
    // The bounds start inside out, top at 105 and bottom at -1, so a caption that is not drawn at
    // all fails the comparisons below instead of passing them.
    int captionLeft = box.width();
    for (int y = 0; y < 30; ++y)
        for (int x = 3; x < 250; ++x)
            if (y != top && bright(x, y)) {
                // The row of the frame's line is left out of the search and so are the first three
                // columns; otherwise the frame itself would be measured as letters.
                captionTop = std::min(captionTop, y);
                captionBottom = std::max(captionBottom, y);
                captionLeft = std::min(captionLeft, x);
            }
    // Letters both above and below the line mean that the caption stands on it, not over or under
    // it.
    EXPECT_LT(captionTop, top);
    EXPECT_GT(captionBottom, top);
    EXPECT_GE(captionLeft, 6);
}

// The group box is a window of its own over the lower white bar: only the bar's ends show.
TEST_F(Form1Test, GroupBoxCoversTheLowerBarButItsEnds)
{
    const QImage window = form1->grab().toImage();
    // The box spans columns 7 to 439, as grabbed in the test before, so columns 6 and 441 lie just
    // outside it and column 200 well within.
    EXPECT_EQ(window.pixel(6, 397), qRgb(255, 255, 255));
    EXPECT_EQ(window.pixel(200, 397), qRgb(0, 0, 0));
    EXPECT_EQ(window.pixel(441, 397), qRgb(255, 255, 255));
    EXPECT_EQ(window.pixel(200, 366), qRgb(255, 255, 255)); // the upper bar, uncovered
}

TEST_F(Form1Test, FieldsTakeTwoTwoAndFourCharacters)
{
    edit("Edit1")->setFocus();
    // All three keys go to Edit1 even after the second has moved the focus on, so it is the
    // field's own limit that refuses the 3, not the change of focus.
    QTest::keyClicks(edit("Edit1"), "123");
    QTest::keyClicks(edit("Edit2"), "456");
    QTest::keyClicks(edit("Edit3"), "78901");
    EXPECT_EQ(edit("Edit1")->text(), "12");
    EXPECT_EQ(edit("Edit2")->text(), "45");
    EXPECT_EQ(edit("Edit3")->text(), "7890");
}

struct FocusCase {
    const char* name;
    const char* typed;
    bool movesOn;
    // GoogleTest finds this by its name and prints the case's name in its messages instead of the
    // struct's bytes.
    friend void PrintTo(const FocusCase& value, std::ostream* out) { *out << value.name; }
};

class FocusAdvance : public Form1Test, public ::testing::WithParamInterface<FocusCase> { };

TEST_P(FocusAdvance, MovesOnOnlyAtTwoCharactersAfterTrimming)
{
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    QTest::keyClicks(edit("Edit1"), GetParam().typed);
    EXPECT_EQ(edit("Edit2")->hasFocus(), GetParam().movesOn);
    EXPECT_EQ(edit("Edit1")->hasFocus(), !GetParam().movesOn);
}

// The space and the digit are two characters typed but one after trimming, so the focus stays; two
// letters do move it on, since only the length counts here and not whether it is a number.
INSTANTIATE_TEST_SUITE_P(Cases, FocusAdvance,
    ::testing::Values(FocusCase { "one_digit", "1", false }, FocusCase { "two_digits", "15", true },
        FocusCase { "space_and_digit", " 1", false }, FocusCase { "two_letters", "ab", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, DeletingFromAFullDayDoesNotMoveOn)
{
    edit("Edit1")->setText("15");
    // The click comes after setText so that the day has the focus at the Backspace, whatever
    // filling the field did to it.
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    // Moves the cursor to the end without selecting: a selected 15 would be deleted whole and
    // leave an empty field, not the 1 expected below.
    edit("Edit1")->end(false);
    QTest::keyClick(edit("Edit1"), Qt::Key_Backspace);
    EXPECT_EQ(edit("Edit1")->text(), "1");
    EXPECT_TRUE(edit("Edit1")->hasFocus());
}

TEST_F(Form1Test, MonthMovesOnToTheYearAndTheYearStays)
{
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    type("1508");
    EXPECT_TRUE(edit("Edit3")->hasFocus());
    type("1985");
    EXPECT_TRUE(edit("Edit3")->hasFocus());
    EXPECT_EQ(edit("Edit1")->text() + edit("Edit2")->text() + edit("Edit3")->text(), "15081985");
}

TEST_F(Form1Test, ANewDayAfterARequestSelectsTheOldMonthForReplacing)
{
    enterDate("15", "08", "1985");
    // Closes the results window as soon as it opens; without this the click below would wait in
    // its modal loop.
    modals.onNextModal([](QWidget* modal) { modal->close(); });
    clickEnter();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));

    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    // The day is full with its two characters, so 20 can get in only by replacing the selected 15.
    edit("Edit1")->selectAll();
    type("20");
    EXPECT_TRUE(edit("Edit2")->hasFocus());
    EXPECT_EQ(edit("Edit2")->selectedText(), "08");
    // The month is full as well: 09 is accepted only because the 08 is selected.
    type("09");
    EXPECT_EQ(edit("Edit2")->text(), "09");
}

struct MessageCase {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    const char* message;
    friend void PrintTo(const MessageCase& value, std::ostream* out) { *out << value.name; }
};

class DateMessage : public Form1Test, public ::testing::WithParamInterface<MessageCase> { };

TEST_P(DateMessage, IsShownInTheProgramsMessageBoxAndNothingOpens)
{
    const MessageCase& row = GetParam();
    enterDate(
        QString::fromUtf8(row.day), QString::fromUtf8(row.month), QString::fromUtf8(row.year));
    SeenMessageBox seen;
    modals.answerNextMessageBox(seen);
    clickEnter();

    // Stops here if no box came, as the fields compared below would then hold nothing that was
    // read from one.
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, QString::fromUtf8(row.message));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.title, applicationTitle());
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.window, form1.get());
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(form1->isVisible());
}

// The first cases fix the order of the checks: with all fields empty the day is reported, and with
// a one-digit month and no year the month is. Fields of the right length that make no date, such
// as day 32, month 13 or letters, get the message about the whole date.
INSTANTIATE_TEST_SUITE_P(Cases, DateMessage,
    ::testing::Values(MessageCase { "empty_fields", "", "", "", "Неверно указан день рождения!" },
        MessageCase { "space_and_digit_day", " 7", "08", "1985", "Неверно указан день рождения!" },
        MessageCase { "one_digit_month", "07", "8", "", "Неверно указан месяц рождения!" },
        MessageCase { "short_year", "07", "08", "85", "Неверно указан год рождения!" },
        MessageCase { "day_32", "32", "08", "1985", "Неверно указана дата рождения!" },
        MessageCase { "month_13", "15", "13", "1985", "Неверно указана дата рождения!" },
        MessageCase { "cyrillic_day", "дд", "08", "1985", "Неверно указана дата рождения!" }),
    [](const auto& info) { return std::string(info.param.name); });

struct EnterCase {
    const char* name;
    const char* field;
    Qt::Key key;
    friend void PrintTo(const EnterCase& value, std::ostream* out) { *out << value.name; }
};

class EnterInAField : public Form1Test, public ::testing::WithParamInterface<EnterCase> { };

// From the keyboard alone: Tab, the date, and Enter (or the keypad's Enter) in whichever field
// the cursor stands does what a click on the enter picture does.
TEST_P(EnterInAField, AsksForTheReadingsAsTheEnterPictureDoes)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type("15081985");
    auto* field = form1->findChild<QLineEdit*>(QString::fromLatin1(GetParam().field));
    QTest::mouseClick(field, Qt::LeftButton);
    // Set from within the key click below, while the modal window is open; it stays false if no
    // window opens or if another one than form2 does.
    bool shown = false;
    modals.onNextModal([&](QWidget* modal) {
        shown = modal == form2.get();
        modal->close();
    });
    QTest::keyClick(field, GetParam().key);
    EXPECT_TRUE(shown);
    // 15 August falls under Leo, so the typed date has reached the readings and not merely opened
    // the window.
    EXPECT_EQ(memo("Memo1")->toPlainText(), "Leo");
}

// Qt reports the main Enter key and the keypad's as two different keys, so a field that handled
// only one would fail here.
INSTANTIATE_TEST_SUITE_P(Keys, EnterInAField,
    ::testing::Values(EnterCase { "return_in_the_year", "Edit3", Qt::Key_Return },
        EnterCase { "keypad_enter_in_the_year", "Edit3", Qt::Key_Enter },
        EnterCase { "return_in_the_day", "Edit1", Qt::Key_Return },
        EnterCase { "keypad_enter_in_the_month", "Edit2", Qt::Key_Enter }),
    [](const auto& info) { return std::string(info.param.name); });

// Enter with a date the program cannot take gets the same message as the click.
TEST_F(Form1Test, EnterWithABadDateShowsTheMessage)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The two digits fill the day and move the focus to the empty month, so Return is pressed
    // there and the month is what the message names.
    type("15");
    SeenMessageBox seen;
    modals.answerNextMessageBox(seen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(seen.text, "Неверно указан месяц рождения!");
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(Form1Test, ExitPictureClosesTheWindow)
{
    QSignalSpy closed(form1.get(), &Form1::closed);
    QTest::mouseClick(picture("Image2"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

// The desktop services call the handler's slot by its name, which needs the meta-object; as the
// class is defined in a source file, its moc output is included at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(Form1Test, SiteLabelHandsTheMakersPageToTheDesktop)
{
    UrlCatcher catcher;
    const QString scheme = QUrl(ZODRA_SITE_URL).scheme();
    // While this handler is set, opening an address of this scheme calls the catcher and starts no
    // browser. The scheme is read from the address itself, so the test holds for whichever one the
    // build sets.
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QTest::mouseClick(picture("Label4"), Qt::LeftButton);
    // The handler is registered for the whole process, so it is removed before the catcher goes
    // out of scope and before other tests run.
    QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(catcher.urls, QList<QUrl> { QUrl(ZODRA_SITE_URL) });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Сайт" shows as a link does: a line runs under it, across the word's whole width, where the
// letters alone leave gaps in every row.
TEST_F(Form1Test, SiteLabelIsUnderlined)
{
    QWidget* label = picture("Label4");
    const QImage shown = form1->grab(QRect(label->mapTo(form1.get(), QPoint()), label->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const auto lit = [&](int x, int y) { return qGray(shown.pixel(x, y)) >= 128; };
    // The extent starts inside out, so a label without a lit pixel leaves right at -1 and fails
    // the assertion below.
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (lit(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left) << "the label shows nothing";
    int underlines = 0;
    for (int y = 0; y < shown.height(); ++y) {
        bool across = true;
        for (int x = left; x <= right && across; ++x)
            across = lit(x, y);
        // Adds one for a row lit without a gap from the first lit column to the last, and nothing
        // for any other row.
        underlines += across;
    }
    EXPECT_EQ(underlines, 1) << "rows lit from " << left << " to " << right;
}

// Some decorations offer maximize anyway (Qt's own on Wayland); taking it changes nothing.
TEST_F(Form1Test, NeitherWindowCanBeMaximized)
{
    for (QWidget* window :
        { static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get()) }) {
        const QSize size = window->size();
        window->setWindowState(Qt::WindowMaximized);
        // The window system may grant the state and have it taken back only later, so the test
        // waits for the window to be unmaximized before it compares sizes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 2000))
            << window->objectName().toStdString();
        EXPECT_EQ(window->size(), size);
    }
}

TEST_F(Form1Test, PicturesCarryTheirHintsAndNames)
{
    EXPECT_EQ(picture("Image1")->toolTip(), "Войти");
    EXPECT_EQ(picture("Image2")->toolTip(), "Выйти");
    EXPECT_EQ(picture("Image1")->accessibleName(), "Войти");
    EXPECT_EQ(picture("Image2")->accessibleName(), "Выйти");
    // What a screen reader says of them: the enter picture also tells of the Enter key.
    const auto description = [](QWidget* picture) {
        return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
    };
    EXPECT_TRUE(description(picture("Image1")).contains("Enter"))
        << description(picture("Image1")).toStdString();
    EXPECT_FALSE(description(picture("Image2")).isEmpty());
}

} // namespace
} // namespace zodra

#include "form1_test.moc"
