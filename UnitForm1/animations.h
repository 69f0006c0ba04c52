// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/drawing_layer.h"
#include "common/random_color.h"

#include <optional>
#include <vector>

namespace zodra {

// The two-line title "Велисторный гороскоп", its letters flickering in the program's random
// colours. A tick draws the title ten times over, a new colour after every letter; only the
// last pass can be seen, so only that pass is drawn, while the colour sequence moves on
// exactly as far as ten passes take it.
class TitleFlicker {
public:
    static constexpr int kPasses = 10;

    TitleFlicker(DrawingLayer& layer, RandomGenerator& random);
    void tick();
    // Ticks where nobody can see them: the colours move on as far as the ticks take them, and
    // nothing is drawn. The next tick draws every letter anew.
    void tickUnseen(qint64 ticks = 1);

private:
    DrawingLayer& m_layer;
    RandomGenerator& m_random;
    // The letters, shaped on the first tick rather than with the window, as the font is made.
    std::vector<ShapedText> m_letters;
};

// The five systems' names scrolling leftwards through the framed band, 10 pixels a tick, from
// x = 450 down to -740 and round again. The text's left edge is marqueeX.
class Marquee {
public:
    static constexpr int kStart = 450;

    // The positions the text takes in turn, from kStart round to it again.
    static constexpr int kTicksACycle = 120;

    explicit Marquee(DrawingLayer& layer);
    // Where the text's left edge stands.
    int x() const { return marqueeX; }
    // The text goes back to its start; the next tick moves it on from there.
    void restart() { marqueeX = kStart; }
    void tick();
    // Ticks where nobody can see them: the text moves on and nothing is drawn. The next tick
    // draws the ticks missed as well, so that the band shows what it would have.
    void tickUnseen(qint64 ticks = 1);

private:
    DrawingLayer& m_layer;
    // Where the text starts, moving left.
    int marqueeX = kStart;
    // Ticks gone by unseen since the text was last drawn, up to a cycle of them.
    int m_unseenTicks = 0;
    // Shaped on the first tick rather than with the window, as the font is made.
    std::optional<ShapedText> m_text;
    std::optional<ShapedText> m_blank;
};

} // namespace zodra
