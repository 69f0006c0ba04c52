// Puts a window in the middle of its screen, frame included, the first time it shows.
#include "platform/screen_centre.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zodra {

namespace {

// Puts the window, with a frame of the given widths around its client area, in the middle of
// its screen; a window larger than the screen keeps its left and top edges on it.
void centre(QWidget* window, const QMargins& frame)
{
    const QRect screen = window->screen()->geometry();
    const QSize outer = window->size().grownBy(frame);
    const int left = std::max(screen.left(), screen.left() + (screen.width() - outer.width()) / 2);
    const int top = std::max(screen.top(), screen.top() + (screen.height() - outer.height()) / 2);
    window->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), window->size()));
}

// Centres the window the first time it shows. Until a window manager has framed the window, its
// frame is unknown, so it is centred as if it had none. Once the window manager has published
// the frame's widths (mostly before the window is first on screen, at the latest when it moves
// the window into its frame), the whole window, frame included, is centred again. Without a
// window manager no frame ever comes, and the first centring stands.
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
        if (watched == m_window && event->type() == QEvent::Show) {
            if (m_state == State::Unplaced) {
                centre(m_window, {});
                m_state = State::AwaitingFrame;
                m_shown.start();
                m_window->windowHandle()->installEventFilter(this);
            }
            return false;
        }
        const bool placing = watched == m_window->windowHandle() && m_state == State::AwaitingFrame
            && (event->type() == QEvent::Expose || event->type() == QEvent::Move);
        if (!placing)
            return false;
        // Asked of the window itself: the widget keeps the idea of its frame that it formed
        // before the frame existed.
        const QMargins frame = m_window->windowHandle()->frameMargins();
        if (frame.isNull() && !m_shown.hasExpired(kFrameWait))
            return false;
        m_state = State::Placed;
        m_window->windowHandle()->removeEventFilter(this);
        if (!frame.isNull())
            centre(m_window, frame);
        return false;
    }

private:
    enum class State { Unplaced, AwaitingFrame, Placed };
    // How long after the first showing a frame may still come; a window manager frames a window
    // at once, and the person cannot have moved it yet.
    static constexpr int kFrameWait = 1000; // ms
    QWidget* m_window;
    State m_state = State::Unplaced;
    QElapsedTimer m_shown;
};

} // namespace

void placeInScreenCentreOnce(QWidget* window)
{
    new FirstPlacement(window);
}

} // namespace zodra
