// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace zodra {

// Whether anything the window shows could be seen: it is shown, the platform has it on screen
// (not minimized, not on another workspace), and it is not reported wholly covered (only X11
// without a compositing manager reports that).
bool canBeSeen(const QWidget* window);

// Runs a function each time a window may have come into sight: the platform has exposed it
// (shown, restored from minimized, back on the current workspace) or, where it tells so, the
// window is no longer wholly covered by others. What the function finds is for it to check, by
// canBeSeen(). Watching begins at once for a window shown already, else once it is first
// shown, when it exists on the platform; it ends with the window.
class ComingIntoSight : public QObject {
public:
    ComingIntoSight(QWidget* window, std::function<void()> seen);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch();

    QWidget* m_window;
    std::function<void()> m_seen;
};

} // namespace zodra
