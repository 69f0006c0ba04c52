// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application.h"
#include "common/application_title.h"
#include "support/modal.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zodra {
namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstFullStopInTitleCase)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        { "/usr/bin/Zodra", "Zodra" },
        { "ZODRA.EXE", "Zodra" },
        { "/opt/zodra/zodra.bin.old", "zodra" },
        { "/home/a.b/HoroScope", "Horoscope" },
        { "ЗОДРА.exe", "Зодра" },
        { "/usr/bin/.hidden", "" },
    };
    for (const auto& row : cases)
        EXPECT_EQ(applicationTitleFor(QString::fromUtf8(row.path)), QString::fromUtf8(row.title))
            << row.path;
}

// The windows name the desktop entry they belong to, so that a taskbar shows them under the
// menu entry and with its icon (on Wayland this is the windows' application id).
TEST(Application, NamesItsDesktopEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), ZODRA_APP_ID);
}

// An exception that escapes an event handler ends in the error box, and the program goes on.
TEST(ErrorBox, ShowsWhatEscapedAHandlerWithAStopIcon)
{
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
        [] { runGuarded([] { throw std::runtime_error("Uneven size in DecodeToStream."); }); });
    testing::SeenMessageBox seen;
    testing::ModalWatcher modals;
    modals.answerNextMessageBox(seen);
    button.click();

    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "Uneven size in DecodeToStream.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, applicationTitle());
    EXPECT_EQ(seen.buttons, 1);
}

TEST(ErrorBox, CatchesWhatEscapesAnEventHandlerThroughTheApplication)
{
    class Throwing : public QObject {
    public:
        bool event(QEvent*) override { throw std::runtime_error("lost"); }
    } receiver;
    testing::SeenMessageBox seen;
    testing::ModalWatcher modals;
    modals.answerNextMessageBox(seen);
    QEvent event(QEvent::User);
    QApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(seen.text, "lost");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

} // namespace
} // namespace zodra
