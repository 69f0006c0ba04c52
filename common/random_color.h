// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace zodra {

// The program's random numbers: a 32-bit linear congruential generator that starts from 0 and
// is never seeded, so every run draws the same sequence of colours.
class RandomGenerator {
public:
    // A number from 0 to range - 1.
    int next(int range)
    {
        m_state = m_state * kMultiplier + kIncrement;
        return static_cast<int>(
            (static_cast<std::uint64_t>(m_state) * static_cast<std::uint32_t>(range)) >> 32);
    }

    // Three draws of 0 to 254: blue first, then green, then red.
    QColor nextColor()
    {
        const int blue = next(255);
        const int green = next(255);
        const int red = next(255);
        return QColor(red, green, blue);
    }

    // Moves on as if the given number of colours had been drawn, in a few steps however many:
    // the step is composed with itself by squaring, as for a power.
    void skipColors(std::uint64_t count)
    {
        std::uint32_t stepMultiplier = kMultiplier;
        std::uint32_t stepIncrement = kIncrement;
        std::uint32_t multiplier = 1;
        std::uint32_t increment = 0;
        for (std::uint64_t steps = 3 * count; steps != 0; steps >>= 1) {
            if (steps & 1) {
                multiplier *= stepMultiplier;
                increment = increment * stepMultiplier + stepIncrement;
            }
            stepIncrement *= stepMultiplier + 1;
            stepMultiplier *= stepMultiplier;
        }
        m_state = m_state * multiplier + increment;
    }

private:
    static constexpr std::uint32_t kMultiplier = 134775813u;
    static constexpr std::uint32_t kIncrement = 1u;
    std::uint32_t m_state = 0;
};

// The one generator both windows' flickers draw from, in the order their ticks run.
RandomGenerator& programRandom();

} // namespace zodra
