// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/random_color.h"

#include <QColor>
#include <vector>

namespace zodra::testing {

// The colours a generator draws next, drawn from a copy so that the generator itself stays
// where it is. Two generators that draw the same eight colours (24 numbers) stand at the same
// place in the sequence.
inline std::vector<QRgb> nextColors(RandomGenerator generator)
{
    std::vector<QRgb> colors;
    for (int k = 0; k < 8; ++k)
        colors.push_back(generator.nextColor().rgb());
    return colors;
}

} // namespace zodra::testing
