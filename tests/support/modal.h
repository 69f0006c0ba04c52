#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zodra::testing {

// Runs the action on the next modal window that opens, from inside that window's own event
// loop, so that a test can look at a message box or the results window and then close it.
// A modal window already open when this is called does not count.
inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    QWidget* const alreadyOpen = QApplication::activeModalWidget();
    int ticksLeft = 1000;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != alreadyOpen && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // A person acts once the window has come up and taken the keyboard.
            if (!QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
                qWarning("the modal window did not become active");
            action(modal);
        } else if (--ticksLeft == 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// What a message box showed, once it has been answered with OK.
struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QWidget* window = nullptr; // the window it belongs to
};

inline void answerNextMessageBox(SeenMessageBox& seen)
{
    onNextModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        seen = { true, box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
            box->parentWidget() };
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace zodra::testing
