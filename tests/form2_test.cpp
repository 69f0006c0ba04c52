// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fixed_window.h"
#include "engine/horoscope_systems.h"
#include "support/modal.h"
#include "support/windows_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace zodra {
namespace {

class Form2Test : public testing::WindowsTest {
protected:
    // Runs one request for 15.08.1985 and, inside the results window, the given steps; the
    // steps must close the window (the request waits for that).
    void request(std::function<void()> inside)
    {
        enterDate("15", "08", "1985");
        bool ran = false;
        modals.onNextModal([&](QWidget* modal) {
            EXPECT_EQ(modal, form2.get());
            inside();
            ran = true;
            // A window left open would keep clickEnter() waiting for good, so the failure is
            // recorded and the window closed from here.
            if (form2->isVisible()) {
                ADD_FAILURE() << "the results window is still open";
                form2->done(0);
            }
        });
        clickEnter();
        // The callback refers to ran and inside, which end with this function, so it must not stay
        // registered if no window came up.
        modals.stop();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(form2->isVisible());
    }
};

TEST_F(Form2Test, ShowsTheFivePanesWithTheirHeadingsModally)
{
    request([&] {
        EXPECT_TRUE(form2->isModal());
        EXPECT_EQ(memo("Memo1")->toPlainText(), "Leo");
        EXPECT_EQ(memo("Memo2")->toPlainText(), "Ваш год рождения\nOx");
        EXPECT_EQ(memo("Memo3")->toPlainText(), "Ваш месяц рождения\nAugust");
        EXPECT_EQ(memo("Memo4")->toPlainText(), "Poppy");
        EXPECT_EQ(memo("Memo5")->toPlainText(), "Ваш день рождения\nFifteen");
        EXPECT_TRUE(memo("Memo1")->isReadOnly());
        QTest::mouseClick(returnButton(), Qt::LeftButton);
    });
    // The panes keep their text while the window is hidden.
    EXPECT_EQ(memo("Memo4")->toPlainText(), "Poppy");
}

// The systems' table names each system's pane as the window names it, for the tools that look
// at a pane by name: what is written for a system shows in that pane, and in no other.
TEST_F(Form2Test, EachSystemsLinesShowInThePaneItsRowNames)
{
    for (const SystemRow& row : kSystemRows) {
        for (const SystemRow& each : kSystemRows)
            form2->pane(each.system).clear();
        form2->pane(row.system).appendLine("line");
        for (const SystemRow& each : kSystemRows) {
            EXPECT_EQ(memo(each.pane)->toPlainText(), each.system == row.system ? "line" : "")
                << "written for " << row.pane << ", read in " << each.pane;
        }
    }
}

TEST_F(Form2Test, TitleBarCloseReturnsLikeTheButton)
{
    request([&] { form2->close(); });
}

TEST_F(Form2Test, EscapeAndEnterInAPaneDoNotCloseButEnterOnTheButtonDoes)
{
    request([&] {
        // A QDialog rejects on Escape by default, so the window has to be seen to stay open after
        // the key.
        QTest::keyClick(form2.get(), Qt::Key_Escape);
        EXPECT_TRUE(form2->isVisible());
        memo("Memo2")->setFocus();
        QTest::keyClick(memo("Memo2"), Qt::Key_Return);
        QTest::keyClick(memo("Memo2"), Qt::Key_Escape);
        EXPECT_TRUE(form2->isVisible());
        returnButton()->setFocus();
        QTest::keyClick(returnButton(), Qt::Key_Return);
    });
    request([&] {
        returnButton()->setFocus();
        QTest::keyClick(returnButton(), Qt::Key_Space);
    });
}

TEST_F(Form2Test, FocusStartsOnTheButtonAndReturnsWhereItWas)
{
    request([&] {
        EXPECT_EQ(QApplication::focusWidget(), returnButton());
        QTest::mouseClick(memo("Memo3")->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), memo("Memo3"));
        form2->close();
    });
    request([&] {
        EXPECT_EQ(QApplication::focusWidget(), memo("Memo3"));
        // The click focuses the button before it closes the window, so the third showing starts on
        // the button and not on Memo3.
        QTest::mouseClick(returnButton(), Qt::LeftButton);
    });
    request([&] {
        EXPECT_EQ(QApplication::focusWidget(), returnButton());
        form2->close();
    });
}

// Where Tab and Shift+Tab lead, pressed seven times over in the window with nothing in it
// focused, so that the window itself takes the first key: the button comes first, then the
// panes in system order, and round again.
struct TabCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    const char* visited;
    friend void PrintTo(const TabCase& value, std::ostream* out) { *out << value.name; }
};

class TabOrder : public Form2Test, public ::testing::WithParamInterface<TabCase> { };

TEST_P(TabOrder, IsTheButtonThenThePanesInSystemOrder)
{
    QStringList visited;
    request([&] {
        QApplication::focusWidget()->clearFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form2.get()));
        for (int press = 0; press < 7; ++press) {
            // Through the window system, as a person's keys come, to whatever has the focus.
            QTest::keyClick(form2->windowHandle(), Qt::Key_Tab, GetParam().modifiers);
            QWidget* focused = QApplication::focusWidget();
            visited << (focused ? focused->objectName() : QStringLiteral("nothing"));
        }
        form2->close();
    });
    EXPECT_EQ(visited.join(u' ').toStdString(), GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Keys, TabOrder,
    ::testing::Values(
        TabCase { "tab", Qt::NoModifier, "BitBtn1 Memo1 Memo2 Memo3 Memo4 Memo5 BitBtn1" },
        TabCase { "shift_tab", Qt::ShiftModifier, "Memo5 Memo4 Memo3 Memo2 Memo1 BitBtn1 Memo5" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2Test, ClosedWhileMinimizedItComesBackNormal)
{
    request([&] {
        // A widget keeps its minimized state while hidden, so the next showing would be minimized
        // too unless that state is reset.
        form2->showMinimized();
        form2->close();
    });
    request([&] {
        EXPECT_FALSE(form2->isMinimized());
        form2->close();
    });
}

TEST_F(Form2Test, CentredFirstThenWhereTheUserLeftIt)
{
    const QRect screen = form2->screen()->availableGeometry();
    request([&] {
        const QRect frame = form2->frameGeometry();
        EXPECT_GE(frame.left(), screen.left());
        EXPECT_GE(frame.top(), screen.top());
        // A frame wider than the screen cannot be centred with its left edge still on screen, so
        // centring is checked where it fits, with two pixels for rounding.
        if (frame.width() < screen.width()) {
            EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
        }
        form2->move(30, 40);
        form2->close();
    });
    request([&] {
        EXPECT_EQ(form2->pos(), QPoint(30, 40));
        form2->close();
    });
}

TEST_F(Form2Test, HasItsSizeAndControlsWhereTheyBelong)
{
    EXPECT_EQ(form2->size(), QSize(821, 709));
    // Both panes and the button end at y = 689 (160 + 529, 520 + 169, 664 + 25), 20 pixels above
    // the window's bottom edge.
    EXPECT_EQ(memo("Memo1")->geometry(), QRect(0, 160, 201, 529));
    EXPECT_EQ(memo("Memo5")->geometry(), QRect(200, 520, 401, 169));
    EXPECT_EQ(returnButton()->geometry(), QRect(608, 664, 193, 25));
    EXPECT_EQ(returnButton()->text(), "Возврат");
    EXPECT_TRUE(form2->windowTitle().isEmpty());
}

class LongSection : public Form2Test {
    std::string dataFile() const override
    {
        std::string words;
        for (int i = 0; i < 400; ++i)
            words += "word ";
        // The 400 words make one line of 2000 characters, far wider than Memo1's 201 pixels; the
        // @N15 key ends the section.
        return testing::encodedLines({ "@S5", words, "@N15" });
    }
};

TEST_F(LongSection, WrapsAndScrollsVerticallyOnly)
{
    request([&] {
        EXPECT_GT(memo("Memo1")->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(memo("Memo1")->verticalScrollBar()->value(), 0);
        // Zero here means the long line was wrapped; unwrapped, it would leave a range to scroll
        // sideways.
        EXPECT_EQ(memo("Memo1")->horizontalScrollBar()->maximum(), 0);
        form2->close();
    });
}

// What a pane shows, line by line as it is laid out on screen.
QStringList visibleLines(const QPlainTextEdit* memo)
{
    QStringList lines;
    // A block is one paragraph and its layout has a line for each row it wraps or breaks into, so
    // a break inside a paragraph shows up as an extra entry. A block not yet laid out has no
    // lines, so callers ask while the window is shown.
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

class SectionsOpeningWithEmptyLines : public Form2Test {
    std::string dataFile() const override
    {
        // Memo1 has to show five rows, two empty ones first, and Memo4 two; trimming or skipping
        // empty lines would change both counts.
        return testing::encodedLines({ "@S5", "", "", "Leo", "", "Lion", "@Z23", "", "Poppy" });
    }
};

// The panes without a heading start with the section's own first lines, empty ones included.
TEST_F(SectionsOpeningWithEmptyLines, ShowEveryLineInOrder)
{
    request([&] {
        EXPECT_EQ(visibleLines(memo("Memo1")), QStringList({ "", "", "Leo", "", "Lion" }));
        EXPECT_EQ(visibleLines(memo("Memo4")), QStringList({ "", "Poppy" }));
        form2->close();
    });
}

struct ControlCase {
    const char* name;
    char byte;
    friend void PrintTo(const ControlCase& value, std::ostream* out) { *out << value.name; }
};

class LineWithAControlCharacter : public Form2Test,
                                  public ::testing::WithParamInterface<ControlCase> {
    std::string dataFile() const override
    {
        // The byte sits inside a single entry, so a pane that broke the line there would show
        // three rows instead of two. GetParam() can be used here because gtest sets the parameter
        // before it builds the fixture.
        return testing::encodedLines(
            { "@S5", std::string("Leo") + GetParam().byte + "Lion", "after" });
    }
};

// One line of a section is one line of the pane; the character that would break it is a blank.
TEST_P(LineWithAControlCharacter, StaysOneLineOfThePane)
{
    request([&] {
        EXPECT_EQ(visibleLines(memo("Memo1")), QStringList({ "Leo Lion", "after" }));
        form2->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Bytes, LineWithAControlCharacter,
    ::testing::Values(ControlCase { "line_feed", '\n' }, ControlCase { "vertical_tab", '\v' },
        ControlCase { "form_feed", '\f' }, ControlCase { "carriage_return", '\r' }),
    [](const auto& info) { return std::string(info.param.name); });

// "Возврат" is drawn in the windows' own face, not in the desktop's.
TEST_F(Form2Test, ReturnButtonUsesTheWindowsFace)
{
    // QFontInfo tells which font was really matched, while QFont holds just the request. Two
    // requests could fall back to the same wrong face, so the family is also compared by name.
    const QFontInfo drawn(returnButton()->font());
    EXPECT_EQ(drawn.family(), QFontInfo(windowFont(13)).family());
    EXPECT_EQ(drawn.family(), "Liberation Sans");
    EXPECT_EQ(drawn.pixelSize(), 13);
    EXPECT_TRUE(drawn.bold());
}

} // namespace
} // namespace zodra
