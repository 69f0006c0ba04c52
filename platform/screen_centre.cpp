// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a window in the middle of its screen, frame included, the first time it shows.
#include "platform/screen_centre.h"

#include "platform/frame_place.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zodra {

namespace {

// Puts a window of the given client size, with a frame of the given widths around it, in the
// middle of its screen, clear of the panels (centredFramePosition() says where).
void centre(QWidget* window, const QSize& size, const QMargins& frame)
{
    const QScreen* screen = window->screen();
    const QPoint corner = centredFramePosition(
        screen->geometry(), screen->availableGeometry(), size.grownBy(frame));
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
}

// Centres the window the first time it shows. Until a window manager has framed the window, its
// frame is unknown, so it is centred as if it had none. Once the window manager has published
// the frame's widths (mostly before the window is first on screen, at the latest when it moves
// the window into its frame), the whole window, frame included, is centred again. Without a
// window manager no frame ever comes, and the first centring stands. The window keeps the size
// it has when it shows.
class FirstPlacement : public QObject {
public:
    explicit FirstPlacement(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            // Placed before the widget's own handler sees the showing, so that Qt's placement
            // of a dialog, over the window it belongs to, stays out.
            if (event->type() == QEvent::Show) {
                centre(m_window, m_window->size(), {});
                m_window->removeEventFilter(this);
                m_window->windowHandle()->installEventFilter(this);
            }
            return false;
        }
        if (m_state == State::Showing) {
            // The widget's handler may have sized it meanwhile (a message box fits its text
            // then); the native window shows next, still before it is mapped.
            if (event->type() == QEvent::Show) {
                m_size = m_window->size();
                centre(m_window, m_size, {});
                m_state = State::AwaitingFrame;
                m_shown.start();
            }
            return false;
        }
        if (event->type() != QEvent::Expose && event->type() != QEvent::Move)
            return false;
        const QMargins frame = settledFrame();
        if (frame.isNull() && !m_shown.hasExpired(kFrameWait))
            return false;
        m_window->windowHandle()->removeEventFilter(this);
        if (!frame.isNull())
            centre(m_window, m_size, frame);
        return false;
    }

private:
    // The frame's widths, or none while the window manager is still framing the window. Asked
    // of the window itself: the widget keeps the idea of its frame that it formed before the
    // frame existed. Until the window manager publishes the widths, Qt works them out from
    // where the window sits in its frame, which may be half made (a width comes out negative)
    // or be measured against the size the window had when it was made (a message box's, before
    // it fitted its text).
    QMargins settledFrame() const
    {
        const QWindow* handle = m_window->windowHandle();
        const QMargins frame = handle->frameMargins();
        const bool settled = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
            && frame.bottom() >= 0 && handle->geometry().size() == m_size;
        return settled ? frame : QMargins();
    }

    enum class State { Showing, AwaitingFrame };
    // How long after the first showing a frame may still come; a window manager frames a window
    // at once, and the person cannot have moved it yet.
    static constexpr int kFrameWait = 1000; // ms
    QWidget* m_window;
    State m_state = State::Showing;
    QSize m_size;
    QElapsedTimer m_shown;
};

} // namespace

void placeInScreenCentreOnce(QWidget* window)
{
    new FirstPlacement(window);
}

} // namespace zodra
