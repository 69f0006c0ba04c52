#include "common/fixed_window.h"

#include "common/picture_file.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace zodra {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
    std::free(reply);
    return atom;
}

// Qt gives the window manager the program's name when a window's title is empty, so the title
// bar would read "Zodra". On X the title properties are emptied behind Qt, once the window
// exists and before it is mapped. Other platforms get the title as Qt makes it.
void clearTitleForWindowManager(QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Each lookup is a round trip to the X server; the program has one connection all its life.
    static const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, "");
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
}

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
            clearTitleForWindowManager(m_window);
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

// The windows have a fixed size and no maximize button, but some decorations offer one anyway:
// Qt's own on Wayland draws it on every window, and a window manager may offer it in its menu.
// A maximized window is put back, once the change has been handled, so that the offer does
// nothing. A desktop that insists (a shell that maximizes every window) is not fought: a window
// maximized again right after being put back is left so.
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
        if (m_putBack.isValid() && !m_putBack.hasExpired(kInsisting))
            return false;
        m_putBack.start();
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

QFont windowFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

void setUpFixedWindow(QWidget* window, const QSize& clientSize, const QString& icon)
{
    window->setFixedSize(clientSize);
    window->setWindowTitle(QString());
    window->setWindowIcon(QIcon(builtInPicture(icon)));
    // Black, and the text of its fields and panes white on black.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    window->setPalette(palette);
    new FirstPlacement(window);
    new NoMaximizing(window);
}

} // namespace zodra
