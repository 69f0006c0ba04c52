// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit2/animations.h"
#include "common/drawing_layer.h"

#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>

class QPainter;
class QTimer;
class QWidget;

namespace zodra {

// What the results window shows beneath its controls: its pictures, the layer the title flicker
// and the picture blink draw on, their timers (Timer2 the blink, Timer3 the flicker, and the
// blink's own blinkStepTimer) and the one rule for when they run. The window lays out its
// controls over it and tells it when it shows and hides.
class ResultsSurface : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsSurface)

public:
    // The window's own question to the person, when it asks one (a menu or dialog for keeping
    // the reading), is told by asking(): the timers rest meanwhile, as for a message of the
    // blink, since a missing picture would otherwise close the window under it.
    ResultsSurface(QWidget* window, const QSize& size, std::function<bool()> asking);

    // The window has been shown; anew, not restored from minimized, when fresh.
    void shown(bool fresh);
    // The window has been hidden; closed, not minimized, when forGood.
    void hidden(bool forGood);
    // For the window's paintEvent.
    void paint(QPainter& painter, const QRect& area);

private:
    enum class Sight { Resting, Unseen, Seen };
    // The timers run from start-up, but do their work only while the window is shown and no
    // message of the blink, nor a question of the window's own, is waiting for the person; the
    // flicker then draws, and the blink blinks, only where the window can be seen.
    Sight sight() const;

    // The picture blink, every four seconds.
    void Timer2Timer();
    // The title flicker, every ten seconds.
    void Timer3Timer();
    void showBlinkPicture(const QString& file);

    QWidget* m_window;
    std::function<bool()> m_asking;
    QTimer* Timer2; // the picture blink
    QTimer* Timer3; // the title flicker
    QPixmap m_image1;
    // What Image1 showed before the blink in progress: where the eyes rest.
    QPixmap m_image1AtRest;
    std::array<QPixmap, 5> m_decorations;
    DrawingLayer m_layer;
    ResultsFlicker m_flicker;
    PictureBlink* m_blink;
    // A message of the blink is waiting for the person: the timers rest meanwhile.
    bool m_blinkMessageOpen = false;
    // A damaged picture was reported: no blink until the window is shown again.
    bool m_blinkRests = false;
};

} // namespace zodra
