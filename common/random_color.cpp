#include "common/random_color.h"

namespace zodra {

RandomGenerator& ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

QColor RandomColor()
{
    return ProgramRandom().nextColor();
}

} // namespace zodra
