// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QImage;
class QSize;
class QTimer;

namespace zodra {

class AnimationTimer;
class DrawingLayer;
class RotatingPicture;

// The wheel's schedule: a frame every 80 ms, about one turn in ten seconds, drawn on the
// window's layer. A frame too large to compute at once goes on in slices between other events,
// so that a huge picture cannot hold up the window. Its window's surface tells it, frame by
// frame, whether to stand still (it goes on at the row and angle where it stood) or to turn on
// without a frame being computed, nobody seeing it; resting, it wakes the program no more, and
// it catches up with the frames missed when woken.
class RotationAnimation : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RotationAnimation)

public:
    enum class Sight { StandStill, Unseen, Seen };

    // sight() is asked before each slice of a frame.
    RotationAnimation(DrawingLayer& layer, std::function<Sight()> sight, QObject* parent);
    ~RotationAnimation() override;

    // Makes ready to turn the picture, in a window of the given size and pixel ratio: the work
    // that comes before the first frame, so that start() can keep in step with other timers
    // started just before or after it.
    void load(const QImage& picture, const QSize& window, qreal pixelRatio);
    // Starts turning the picture loaded: the first frame at once, the next ones on the timer.
    void start();
    void stop();
    // While nobody can see the window: the frame timer rests, a frame half computed is left.
    void rest();
    // Seen again: the wheel turns on by the frames it missed, and the frames go on, the next
    // one on the timer. Does nothing unless resting.
    void wake();

private:
    void frameDue();
    void computeSlice();
    bool computeFrameOnLayer();

    DrawingLayer& m_layer;
    std::function<Sight()> m_sight;
    std::unique_ptr<RotatingPicture> m_picture;
    AnimationTimer* m_frameTimer; // every 80 ms
    QTimer* m_sliceTimer; // at once, for the next slice of a large frame
};

} // namespace zodra
