// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/animation_timer.h"

#include <chrono>

namespace zodra {

namespace {

// The clock Qt's timers keep their schedules by.
qint64 now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

AnimationTimer::AnimationTimer(const QString& name, int period, QObject* parent)
    : QTimer(parent)
    , m_period(period)
{
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    setInterval(period);
    // Woken, the timer first waits out what was left of a period; from that tick on, its own
    // period again. Connected before the animation's handler, which may rest it at once.
    connect(this, &QTimer::timeout, this, [this] {
        if (interval() != m_period)
            setInterval(m_period);
    });
}

void AnimationTimer::rest()
{
    if (!isActive())
        return;
    m_nextTick = now() + remainingTime();
    stop();
    m_resting = true;
}

qint64 AnimationTimer::wake()
{
    const bool wasResting = resting();
    m_resting = false;
    if (!wasResting)
        return 0;
    const qint64 at = now();
    const qint64 missed = at < m_nextTick ? 0 : 1 + (at - m_nextTick) / m_period;
    start(static_cast<int>(m_nextTick + missed * m_period - at));
    return missed;
}

void AnimationTimer::end()
{
    stop();
    m_resting = false;
}

} // namespace zodra
