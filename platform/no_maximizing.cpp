// SPDX-License-Identifier: GPL-3.0-or-later
// Puts back a fixed-size window that a decoration has maximized.
#include "platform/no_maximizing.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zodra {

namespace {

// An event filter that the watched window owns as its parent; it clears the maximized state from a
// zero timer, and lets the event go on to the window.
class NoMaximizing : public QObject {
public:
    explicit NoMaximizing(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::WindowStateChange
            || !m_window->windowState().testFlag(Qt::WindowMaximized))
            return false;
        // The timer is invalid until the first put-back. Maximized again 300 ms after one, the
        // window stays so; after 1500 ms it is put back again.
        if (m_putBack.isValid() && !m_putBack.hasExpired(kInsisting))
            return false;
        m_putBack.start();
        // With the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, m_window, [window = m_window] {
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        });
        return false;
    }

private:
    static constexpr int kInsisting = 1000; // ms
    QWidget* m_window;
    QElapsedTimer m_putBack;
};

} // namespace

void refuseMaximizing(QWidget* window)
{
    new NoMaximizing(window);
}

} // namespace zodra
