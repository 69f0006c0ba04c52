// SPDX-License-Identifier: GPL-3.0-or-later
// Follows X11's reports of windows wholly covered by others.
#include "platform/covered_window.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace zodra {

namespace {

struct Listener {
    QPointer<QObject> receiver;
    std::function<void()> changed;
};

struct Watched {
    QPointer<QWindow> window;
    xcb_window_t id;
    std::vector<Listener> listeners;
    bool covered = false;
};

// The X server tells a window's visibility only to clients that ask for it in their event
// mask; the mask Qt chose is kept, with the one event added. The reports then come as X events,
// which Qt hands to native event filters before it drops those it has no use for.
class CoveringReports : public QAbstractNativeEventFilter {
public:
    static CoveringReports& instance()
    {
        static CoveringReports reports;
        return reports;
    }

    void watch(QWindow* window, xcb_connection_t* connection, Listener listener)
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (Watched* watched = find(id)) {
            std::erase_if(watched->listeners, [](const Listener& each) { return !each.receiver; });
            watched->listeners.push_back(std::move(listener));
            return;
        }
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, id), nullptr);
        if (!attributes)
            return;
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        m_watched.push_back({ window, id, { std::move(listener) } });
        QObject::connect(window, &QObject::destroyed, [this, id] {
            m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                [id](const Watched& each) { return each.id == id; }),
                m_watched.end());
        });
        if (!m_installed) {
            qApp->installNativeEventFilter(this);
            m_installed = true;
        }
    }

    const Watched* find(const QWindow* window) const
    {
        for (const Watched& each : m_watched)
            if (each.window == window)
                return &each;
        return nullptr;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Only the server's own reports count: one sent by another client (its type's top bit
        // set) could otherwise have a window on screen stop animating.
        if (event->response_type != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        Watched* watched = find(visibility->window);
        if (!watched)
            return false;
        const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
        if (covered != watched->covered) {
            watched->covered = covered;
            // A copy: a function may end the window, and the entry with it.
            const std::vector<Listener> listeners = watched->listeners;
            for (const Listener& each : listeners)
                if (each.receiver)
                    each.changed();
        }
        return false;
    }

private:
    Watched* find(xcb_window_t id)
    {
        for (Watched& each : m_watched)
            if (each.id == id)
                return &each;
        return nullptr;
    }

    std::vector<Watched> m_watched;
    bool m_installed = false;
};

} // namespace

void watchCovering(QWindow* window, QObject* receiver, std::function<void()> changed)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        CoveringReports::instance().watch(window, connection, { receiver, std::move(changed) });
}

bool isCovered(const QWindow* window)
{
    const Watched* watched = CoveringReports::instance().find(window);
    return watched && watched->covered;
}

} // namespace zodra
