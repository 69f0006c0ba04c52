// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/coming_into_sight.h"

#include "platform/covered_window.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zodra {

bool canBeSeen(const QWidget* window)
{
    // Null until the platform window is created.
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle && handle->isExposed() && !isCovered(handle);
}

ComingIntoSight::ComingIntoSight(QWidget* window, std::function<void()> seen)
    : QObject(window)
    , m_window(window)
    , m_seen(std::move(seen))
{
    if (window->isVisible() && window->windowHandle())
        watch();
    else
        window->installEventFilter(this);
}

// Exposure is told to the window the platform has, not to the widget.
void ComingIntoSight::watch()
{
    QWindow* window = m_window->windowHandle();
    window->installEventFilter(this);
    watchCovering(window, this, [this, window] {
        if (!isCovered(window))
            m_seen();
    });
}

// The widget shows once its window exists.
bool ComingIntoSight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        // Otherwise a later Show would run watch() again and register the covering callback twice.
        m_window->removeEventFilter(this);
        watch();
    } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        // An Expose event also arrives when exposure is lost, hence the isExposed() test.
        m_seen();
    }
    return false;
}

} // namespace zodra
