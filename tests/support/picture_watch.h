// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace zodra::testing {

// What a window shows at one point of a picture, noted each time it changes: how a test sees
// the results window's blink, picture by picture, as a person would. The blink shows each of
// its pictures for about 100 ms; the watch looks every 5 ms from the event loop, so that it sees
// every one while the test waits, in qWaitFor or in a modal window's loop, and it looks again
// whenever it is asked. Like a ModalWatcher, it belongs to its test: a member of the fixture,
// stopped in TearDown, or a local.
class PictureWatch {
public:
    PictureWatch()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    }
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;

    // What the window shows there now is where the changes count from.
    void start(QWidget* window, const QPoint& point)
    {
        m_window = window;
        m_point = point;
        m_shown = { colorShown() };
        m_timer.start();
    }

    void stop() { m_timer.stop(); }

    // The colours shown since the start, one for each change.
    std::vector<QRgb> changes()
    {
        look();
        return { m_shown.begin() + 1, m_shown.end() };
    }

    // Waits until the point has changed the given number of times since the start.
    bool waitForChanges(std::size_t count, int timeout = 2000)
    {
        return QTest::qWaitFor([&] { return changes().size() >= count; }, timeout);
    }

private:
    QRgb colorShown() const
    {
        return m_window->grab(QRect(m_point, QSize(1, 1))).toImage().pixel(0, 0);
    }

    void look()
    {
        if (!m_window || m_shown.empty())
            return;
        if (const QRgb color = colorShown(); color != m_shown.back())
            m_shown.push_back(color);
    }

    QTimer m_timer;
    QPointer<QWidget> m_window;
    QPoint m_point;
    std::vector<QRgb> m_shown;
};

} // namespace zodra::testing
