#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zodra {

// Runs a function each time a window may have come into sight: the platform has exposed it
// (shown, restored from minimized, back on the current workspace) or, where it tells so, the
// window is no longer wholly covered by others. What the function finds is for it to check;
// DrawingLayer::canBeSeen() tells. Watching begins once the window is first shown, when it
// exists on the platform.
class ComingIntoSight : public QObject {
public:
    ComingIntoSight(QWidget* window, std::function<void()> seen);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_seen;
};

} // namespace zodra
