// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace zodra::testing {

// What a message box showed, once it has been answered with OK.
struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QWidget* window = nullptr; // the window it belongs to
};

// Runs an action on the next modal window that opens, from inside that window's own event loop,
// so that a test can look at a message box or the results window and then close it. A watcher
// belongs to its test: it is a member of the fixture, stopped in TearDown, or a local declared
// after whatever its action refers to. Once it is stopped or gone, nothing of it runs, so a modal
// window that never opened (the fault under test) cannot leave an action behind that a later
// test would run.
class ModalWatcher {
public:
    ModalWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // A modal window already open when this is called does not count. The action may watch for
    // the next one in its turn.
    void onNextModal(std::function<void(QWidget*)> action)
    {
        if (m_action)
            ADD_FAILURE() << "a modal window was still awaited when another was asked for";
        m_alreadyOpen = QApplication::activeModalWidget();
        m_action = std::move(action);
        m_ticksLeft = 1000;
        m_timer.start();
    }

    // The same for the next popup window: a context menu the test opened.
    void onNextPopup(std::function<void(QWidget*)> action)
    {
        onNextModal(std::move(action));
        m_popup = true;
        m_alreadyOpen = QApplication::activePopupWidget();
    }

    // Answers the next message box with OK and notes what it showed in seen, which must outlive
    // the watch.
    void answerNextMessageBox(SeenMessageBox& seen)
    {
        onNextModal([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                ADD_FAILURE() << "the modal window is no message box";
                return;
            }
            seen = { true, box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                box->parentWidget() };
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                ADD_FAILURE() << "the message box has no OK button: " << box->text().toStdString();
                box->reject();
            }
        });
    }

    // Forgets the action awaited, if any.
    void stop()
    {
        m_timer.stop();
        m_action = nullptr;
        m_popup = false;
    }

private:
    void poll()
    {
        QWidget* modal
            = m_popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (!modal || modal == m_alreadyOpen || !modal->isVisible()) {
            if (--m_ticksLeft == 0)
                stop();
            return;
        }
        // Taken out first: the action may ask for the next modal window.
        const std::function<void(QWidget*)> action = std::exchange(m_action, nullptr);
        m_timer.stop();
        // A person acts once the window has come up and taken the keyboard; a popup takes the
        // keyboard without becoming the active window.
        if (!std::exchange(m_popup, false)
            && !QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
            qWarning("the modal window did not become active");
        action(modal);
    }

    QTimer m_timer;
    std::function<void(QWidget*)> m_action;
    QPointer<QWidget> m_alreadyOpen;
    int m_ticksLeft = 0;
    bool m_popup = false;
};

} // namespace zodra::testing
