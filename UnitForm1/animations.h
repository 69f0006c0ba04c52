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

private:
    DrawingLayer& m_layer;
    RandomGenerator& m_random;
    // The letters, shaped on the first tick rather than with the window, as the font is made.
    std::vector<ShapedText> m_letters;
};

// The five systems' names scrolling leftwards through the framed band, 10 pixels a tick, from
// x = 450 down to -740 and round again. The left edge is the window's marqueeX.
class Marquee {
public:
    static constexpr int kStart = 450;

    explicit Marquee(DrawingLayer& layer);
    void tick(int& marqueeX);

private:
    DrawingLayer& m_layer;
    // Shaped on the first tick rather than with the window, as the font is made.
    std::optional<ShapedText> m_text;
    std::optional<ShapedText> m_blank;
};

} // namespace zodra
