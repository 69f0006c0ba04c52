// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

namespace zodra {

// The periodic timer of an animation that rests while nobody can see it. Resting, it wakes the
// program no more; woken, it tells how many ticks its schedule held meanwhile, so that the
// animation can move on by as many, and it goes on on that same schedule, so that timers
// started together stay in step. It is precise: it keeps its period exactly, not rounded as
// coarse timers are.
class AnimationTimer : public QTimer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimationTimer)

public:
    AnimationTimer(const QString& name, int period, QObject* parent);

    // Starts it with its own period, its schedule beginning now.
    void begin() { start(m_period); }
    // Stops it where it stands in its schedule. Does nothing to a timer that is not running.
    void rest();
    // Rested and not started again since.
    bool resting() const { return m_resting && !isActive(); }
    // Starts it again on the schedule it rested on, and gives the ticks that schedule held
    // meanwhile; 0 for a timer that was not resting, which goes on as it was.
    qint64 wake();
    // Stops it for good: a rest is forgotten, and wake() finds nothing to wake.
    void end();

private:
    int m_period;
    // When the schedule had its next tick as the timer rested, in ms of the monotonic clock.
    qint64 m_nextTick = 0;
    bool m_resting = false;
};

} // namespace zodra
