// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's title blank for the window manager or the Wayland compositor.
#include "platform/window_title.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <qpa/qplatformnativeinterface.h>
#include <string>
#include <string_view>
#include <wayland-client-core.h>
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

// An empty title is no answer: openbox shows "Unnamed Window" for it, and KWin, finding two
// windows of one caption, numbers the second "<2>". So the title is made of characters that
// Unicode says to draw as nothing, and that the text renderers of the desktops (Pango, which
// draws the title bars of openbox, mutter and sway, and Qt's, which draws KWin's) do draw as
// nothing even where no font has them: a ZERO WIDTH SPACE, then COMBINING GRAPHEME JOINERs.
// KWin takes the space and other format characters out of a caption, but keeps the joiners,
// which are marks, so its caption is neither empty nor shared: a window belonging to another has
// one joiner more than its owner. The space in front keeps Pango from standing the first mark
// on a dotted circle, as it does a mark with nothing before it. (The blank letters, the Hangul
// fillers, are drawn as boxes where no font has them.)
std::string blankTitle(const QWidget* window)
{
    std::string title = "\u200b\u034f";
    for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget())
        title += "\u034f";
    return title;
}

// Qt gives the window manager the program's name when a window's title is empty, so the title
// bar would read "Zodra". On X the title is set behind Qt, once the window exists and before
// it is mapped: the blank one in _NET_WM_NAME, which window managers read first; WM_NAME, of
// the Latin-1 type STRING, can hold neither of its characters, and stays empty for the oldest.
void blankTitleForWindowManager(QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Each lookup is a round trip to the X server; the program has one connection all its life.
    static const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        const std::string title = blankTitle(window);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8,
            static_cast<uint32_t>(title.size()), title.data());
    }
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
}

// On Wayland Qt likewise hands the compositor the program's name. The window's xdg_toplevel,
// which Qt makes when the window first shows, is given the blank title behind Qt; Qt sends the
// title again only when the program sets one, which it never does.
void blankTitleForCompositor(QWidget* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    auto* toplevel = static_cast<wl_proxy*>(
        native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window->windowHandle()));
    if (!display || !toplevel)
        return;
    // xdg_toplevel.set_title, the third request of the xdg-shell protocol's toplevel.
    constexpr std::uint32_t kSetTitle = 2;
    wl_proxy_marshal_flags(toplevel, kSetTitle, nullptr, wl_proxy_get_version(toplevel), 0,
        blankTitle(window).c_str());
    wl_display_flush(display);
}

class BlankTitle : public QObject {
public:
    explicit BlankTitle(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            blankTitleForWindowManager(m_window);
            if (!m_watchingHandle && m_window->windowHandle()) {
                m_window->windowHandle()->installEventFilter(this);
                m_watchingHandle = true;
            }
            m_compositorTitlePending = true;
        } else if (m_compositorTitlePending && watched == m_window->windowHandle()
            && event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
            // Exposed, the window has its toplevel, which keeps the title until it is hidden:
            // once a showing is enough, whatever uncovers the window later.
            m_compositorTitlePending = false;
            blankTitleForCompositor(m_window);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_watchingHandle = false;
    bool m_compositorTitlePending = false;
};

} // namespace

void keepTitleBlankForWindowManager(QWidget* window)
{
    new BlankTitle(window);
}

} // namespace zodra
