#include "common/animation_timer.h"

namespace zodra {

AnimationTimer::AnimationTimer(const QString& name, int period, QObject* parent)
    : QTimer(parent)
{
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    setInterval(period);
    m_clock.start();
    // Connected before the animation's own handler, so that a tick counts from its start.
    connect(this, &QTimer::timeout, this, [this] { m_lastTick = m_clock.elapsed(); });
}

void AnimationTimer::rest()
{
    if (!isActive())
        return;
    stop();
    m_resting = true;
}

qint64 AnimationTimer::wake()
{
    const bool wasResting = resting();
    m_resting = false;
    if (!wasResting)
        return 0;
    const qint64 missed = (m_clock.elapsed() - m_lastTick) / interval();
    // The last tick missed counts as the last tick: a rest that comes before the next one
    // counts neither twice nor loses the part of a period gone by since.
    m_lastTick += missed * interval();
    start();
    return missed;
}

} // namespace zodra
