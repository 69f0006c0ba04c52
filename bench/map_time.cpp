// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when a window of a given class is first mapped on the X display: bench/compare.sh
// times a program's start to its window shown with it. Started before the program, it prints
// "ready" once it listens, then the time the display mapped the window, in microseconds of the
// system's real-time clock (as bash's EPOCHREALTIME), and ends. The display announces each
// mapping itself, so nothing polls it meanwhile and the time is not rounded to a polling step.
//   map_time CLASS
// Exits 1 when no such window maps within 30 s, 2 on a usage or connection error.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <xcb/xcb.h>

namespace {

long long microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// WM_CLASS holds the instance name and then the class, each ending in a zero byte.
bool hasClass(xcb_connection_t* connection, xcb_window_t window, std::string_view wanted)
{
    const auto cookie
        = xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply));
    const std::string_view both(
        value, static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    const std::size_t end = both.find('\0');
    if (end == std::string_view::npos)
        return false;
    std::string_view windowClass = both.substr(end + 1);
    windowClass = windowClass.substr(0, windowClass.find('\0'));
    return windowClass == wanted;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: map_time CLASS\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("map_time: cannot connect to the display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Every mapping of a window whose parent is the root: the programs' own windows, as there
    // is no window manager to frame them.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection,
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    std::puts("ready");
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pollfd display { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const long long now = microsecondsNow();
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window
                = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && hasClass(connection, window, argv[1])) {
                std::printf("%lld\n", now);
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection))
            break;
        poll(&display, 1, 100);
    }
    xcb_disconnect(connection);
    return 1;
}
