// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UnitForm1/animations.h"
#include "UnitForm1/rotation_animation.h"
#include "common/drawing_layer.h"

#include <QObject>
#include <QPointer>
#include <filesystem>

class QPainter;
class QWidget;

namespace zodra {

class AnimationTimer;
class ComingIntoSight;

// What the main window shows beneath its controls: the white bars around the marquee's band,
// the layer the title flicker, the marquee and the wheel draw on, their timers (Timer1 the
// title, Timer2 the marquee, the wheel's rotationFrameTimer and rotationSliceTimer) and the one
// rule for when they run, rest, stand still under a modal window and wake.
class MainSurface : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainSurface)

public:
    MainSurface(QWidget* window, const QSize& size);
    ~MainSurface() override;

    // The window is about to show: shown anew, it is repainted from scratch, and the
    // animations draw again on a clean layer.
    void showing();
    // The wheel turns the picture read from this file from now on, the title and the marquee
    // start again with it, and the marquee's text from its start. A window closed already gets
    // no wheel.
    void begin(const std::filesystem::path& picture, bool windowOpen);
    // The window has closed: the wheel stops for good.
    void stopTurning();
    // The window may be seen again, or something is about to read from the title's colour
    // sequence: the animations move on by the ticks they missed, and their timers start again
    // together.
    void wake();
    // For the window's paintEvent.
    void paint(QPainter& painter, const QRect& area);

private:
    // Whether what is drawn now could be seen.
    bool seen() const;
    // What the wheel does on its frame: under a modal window it stands still; unseen, it
    // turns on without a frame computed.
    RotationAnimation::Sight wheelSight() const;
    // Nobody can see the window: its timers rest, so that it costs nothing at all.
    void restUnseen();

    void Timer1Timer();
    void Timer2Timer();

    QWidget* m_window;
    AnimationTimer* Timer1; // the title flicker
    AnimationTimer* Timer2; // the marquee
    DrawingLayer m_layer;
    TitleFlicker m_flicker;
    Marquee m_marquee { m_layer };
    RotationAnimation m_rotation;
    // Watches the window, to wake the animations when it comes into sight.
    QPointer<ComingIntoSight> m_windowSight;
    // Watches the modal window the timers rested under, to wake them when it comes into sight.
    QPointer<ComingIntoSight> m_modalSight;
};

} // namespace zodra
