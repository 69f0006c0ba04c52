#pragma once

#if defined(__x86_64__)

#include <cstdlib>
#include <immintrin.h>

namespace zodra {

// The rotation's table keeps r/|d| for one quadrant: a row for each |dy|, a column for each
// |dx| from first on. This reads the row's values for four neighbouring pixels, dx to dx + 3:
// forwards right of the centre, backwards left of it, and one by one where the four straddle
// it (the row then starts at 0).
__attribute__((target("avx2,fma"))) inline __m256d quadrantScales(
    const double* row, int dx, int first)
{
    if (dx >= 0)
        return _mm256_loadu_pd(row + (dx - first));
    if (dx + 3 < 0)
        return _mm256_permute4x64_pd(_mm256_loadu_pd(row + (-dx - 3 - first)), 0b00'01'10'11);
    return _mm256_setr_pd(row[-dx], row[-dx - 1], row[std::abs(dx + 2)], row[dx + 3]);
}

} // namespace zodra

#endif
