#include "common/random_color.h"

namespace zodra {

RandomGenerator& programRandom()
{
    static RandomGenerator generator;
    return generator;
}

QColor RandomColor()
{
    return programRandom().nextColor();
}

} // namespace zodra
