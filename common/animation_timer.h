#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace zodra {

// The periodic timer of an animation that rests while nobody can see it. Resting, it wakes the
// program no more; woken, it tells how many of its ticks came due meanwhile, counted from its
// last tick, so that the animation can move on by as many before it ticks on. It is precise:
// it keeps its period exactly, not rounded as coarse timers are, so that timers started
// together stay in step.
class AnimationTimer : public QTimer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimationTimer)

public:
    AnimationTimer(const QString& name, int period, QObject* parent);

    void rest();
    // Rested and not started again since.
    bool resting() const { return m_resting && !isActive(); }
    // Starts it again and gives the ticks missed since its last tick; 0 for a timer that was
    // not resting, which goes on as it was.
    qint64 wake();

private:
    QElapsedTimer m_clock;
    // When the last tick came, or would have come had the timer not rested, in ms of the clock.
    qint64 m_lastTick = 0;
    bool m_resting = false;
};

} // namespace zodra
