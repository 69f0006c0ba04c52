// SPDX-License-Identifier: GPL-3.0-or-later
// Brings back the window that blocks the one the person clicks or types into.
#include "platform/blocking_window.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace zodra {

namespace {

bool isPress(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    using Event = QWindowSystemInterfacePrivate;
    switch (event->type) {
    case Event::Mouse:
        return static_cast<const Event::MouseEvent*>(event)->buttonType == QEvent::MouseButtonPress;
    case Event::Key:
        return static_cast<const Event::KeyEvent*>(event)->keyType == QEvent::KeyPress;
    default:
        return false;
    }
}

void bringBack(QWindow* window)
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->windowHandle() != window)
            continue;
        // On X the minimized window is mapped again; on Wayland, where the program is never
        // told that the compositor minimized it, the activation is what brings it back.
        if (widget->isMinimized())
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        widget->raise();
        widget->activateWindow();
        return;
    }
    window->requestActivate();
}

// Sees the window system's events before Qt delivers them, which is before Qt drops the input
// of a blocked window. Qt queues the input of X11 and Wayland, and hands the queue to the one
// handler installed; a handler installed later (none in this program) would take its place.
class BlockedInput : public QObject, public QWindowSystemEventHandler {
public:
    explicit BlockedInput(QObject* application)
        : QObject(application)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~BlockedInput() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
    }
    Q_DISABLE_COPY_MOVE(BlockedInput)

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (isPress(event)) {
            QWindow* window = static_cast<QWindowSystemInterfacePrivate::UserEvent*>(event)->window;
            QWindow* blocking = nullptr;
            if (window && QGuiApplicationPrivate::instance()->isWindowBlocked(window, &blocking)
                && blocking)
                bringBack(blocking);
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }
};

} // namespace

void bringBackBlockingWindowOnInput()
{
    new BlockedInput(QCoreApplication::instance());
}

} // namespace zodra
