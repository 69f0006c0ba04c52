#include "common/coming_into_sight.h"

#include "platform/covered_window.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zodra {

ComingIntoSight::ComingIntoSight(QWidget* window, std::function<void()> seen)
    : QObject(window)
    , m_window(window)
    , m_seen(std::move(seen))
{
    window->installEventFilter(this);
}

// The widget shows once its window exists; exposure is told to the window, not the widget.
bool ComingIntoSight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        QWindow* window = m_window->windowHandle();
        m_window->removeEventFilter(this);
        window->installEventFilter(this);
        watchCovering(window, [this, window] {
            if (!isCovered(window))
                m_seen();
        });
    } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        m_seen();
    }
    return false;
}

} // namespace zodra
