// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random_color.h"

namespace zodra {

RandomGenerator& programRandom()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace zodra
