// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/rotation_kernel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace zodra {

namespace {

constexpr QRgb kBlack = 0xff000000;

// r, a 32-bit float, and theta, in 80 bits, of the offset from the centre.
struct Polar {
    long double r;
    long double theta;
};

// r as the formula has it: the square root of dx² + dy², stored in a 32-bit float.
float radius(long long squared)
{
    return static_cast<float>(std::sqrt(static_cast<long double>(squared)));
}

// r/|d| of an offset from the centre, by dx² + dy²: a correctly rounded square root of an exact
// integer and a quotient, two roundings of 2^-53.
double scaleOf(long long squared)
{
    return squared == 0 ? 0.0 : radius(squared) / std::sqrt(static_cast<double>(squared));
}

long long squaredLength(int dx, int dy)
{
    return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
}

Polar polar(int dx, int dy)
{
    const auto x = static_cast<long double>(dx);
    const auto y = static_cast<long double>(dy);
    return { radius(squaredLength(dx, dy)), std::atan2(y, x) };
}

// The source coordinates of destination pixel (j, i) by the 80-bit formula, step by step.
QPoint exactSourcePoint(int j, int i, QPoint centre, float angle)
{
    const auto [r, theta] = polar(j - centre.x(), i - centre.y());
    const long double turned = static_cast<long double>(angle) + theta;
    return { static_cast<int>(std::llrint(centre.x() + r * std::cos(turned))),
        static_cast<int>(std::llrint(centre.y() + r * std::sin(turned))) };
}

} // namespace

bool RotationKernel::supports(Kind kind)
{
    if (kind == Kind::Scalar)
        return true;
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

RotationKernel::Kind RotationKernel::bestFor(const QImage& source)
{
    // The gather takes 32-bit offsets into the source.
    const bool offsetsFit = static_cast<qint64>(source.width()) * source.height()
        <= std::numeric_limits<qint32>::max();
    return supports(Kind::Avx2) && offsetsFit ? Kind::Avx2 : Kind::Scalar;
}

RotationKernel::RotationKernel(const QImage& source, const QSize& visible, Kind kind)
    : m_source(source.convertToFormat(QImage::Format_RGB32))
    , m_centre(m_source.width() / 2, m_source.height() / 2)
    , m_width(visible.width())
    , m_kind(kind)
{
    Q_ASSERT(supports(kind) && (kind == Kind::Scalar || bestFor(m_source) == kind));
    // r and theta depend only on the pixel. No trigonometry is needed: cos(theta) and sin(theta)
    // are dx/|d| and dy/|d|, so r cos(a + theta) = (r/|d|) (dx cos a - dy sin a), and likewise
    // for the sine, with r the formula's own 32-bit float and r/|d| within 2^-24 of 1. It
    // depends on dx² + dy² alone, so one quarter of a table serves the whole picture.
    m_columns = absoluteRange(-m_centre.x(), visible.width() - 1 - m_centre.x());
    m_rows = absoluteRange(-m_centre.y(), visible.height() - 1 - m_centre.y());
    // r grows with the distance: the farthest visible pixel has the largest.
    m_radiusBound = radius(squaredLength(m_columns.last, m_rows.last));
    // The table takes 117 KB for the wheel at scale 1, 465 KB at scale 2.
    if (m_kind == Kind::Scalar && !visible.isEmpty()) {
        m_scale.reserve(static_cast<std::size_t>(m_columns.count()) * m_rows.count());
        for (int dy = m_rows.first; dy <= m_rows.last; ++dy) {
            for (int dx = m_columns.first; dx <= m_columns.last; ++dx)
                m_scale.push_back(scaleOf(squaredLength(dx, dy)));
        }
    }
}

RotationKernel::Range RotationKernel::absoluteRange(int low, int high)
{
    if (low > 0)
        return { low, high };
    if (high < 0)
        return { -high, -low };
    return { 0, std::max(-low, high) };
}

// A frame reads nearly every pixel of the source, but turned: the processor cannot foresee where
// next, and between frames the window sleeps long enough for its caches to lose the picture. So
// the whole source is asked for at once before a frame, and arrives in the time of a few misses
// instead of a miss a line. Frames 80 ms apart, as the viewer computes them, took 0.19-0.28 ms
// without this and 0.12-0.18 ms with it; frames back to back take no measurably longer.
void RotationKernel::fetchSource() const
{
    const auto* bytes = reinterpret_cast<const char*>(m_source.constBits());
    for (qsizetype offset = 0; offset < m_source.sizeInBytes(); offset += 64)
        __builtin_prefetch(bytes + offset);
}

// Each source coordinate is estimated in double precision, as cx + s (dx cos a - dy sin a) and
// cy + s (dx sin a + dy cos a) with s = r/|d| (from the table, if any), and rounded; a value within
// the margin of a half-integer is handed to the 80-bit formula instead. Both the estimate and the
// formula stray from the exact real value T of cx + r cos(a + theta); whenever the estimate lies
// farther from a half-integer than the sum of both strays, the two lie on the same side of it
// and round alike. With R the largest radius, u = 2^-53 and U = 2^-64 (the units of the two
// precisions), and rounding a sum or product costing one unit of its magnitude:
//   the estimate: cos a and sin a of the exactly widened float within 1 u each; dx cos a and
//     dy sin a within 2 |dx| u and 2 |dy| u, their difference (at most |d|) within another
//     |d| u, so within 4 |d| u in all; s within 2 u of r/|d| (above) and the product within
//     one more unit: 7 |d| u; the sum with cx, (cx + R) u. All told below (8 R + cx) u, that is
//     below (R + cx) 2^-50;
//   the formula: theta within 4 U of atan2 (below pi, one unit); a + theta within another
//     (|a| + 4) U for the rounding of the sum, so (|a| + 8) U in all; cos or sin within 1 U of
//     the value at that argument, then r times it and cx plus it, one unit of R and one of
//     R + cx: all told below R (|a| + 11) U + cx U.
// The margin allows 2^6 times the first, (R + cx + cy + 1) 2^-44 for both coordinates, which
// also covers cx U; and R (|a| + 4) 2^-58 = 64 R (|a| + 4) U for the second, at least 23 times
// R (|a| + 11) U (64 times 4/11 at a = 0, more as |a| grows). The slack makes the order of the
// operations, a fused multiply-add or a unit more in a library function irrelevant; the margin is
// still about 10^-11, so that on the shipped wheel a frame seldom has a single value computed in
// full. The margin grows with the angle, which keeps growing while the window is open.
double RotationKernel::safeMargin(float angle) const
{
    return (m_radiusBound + m_centre.x() + m_centre.y() + 1) * 0x1p-44
        + m_radiusBound * (std::abs(static_cast<double>(angle)) + 4) * 0x1p-58;
}

void RotationKernel::startFrame(float angle, double margin)
{
    m_angle = angle;
    m_cosAngle = std::cos(static_cast<double>(angle));
    m_sinAngle = std::sin(static_cast<double>(angle));
    m_margin = margin;
    m_kernelNearHalf = kernelNearHalf();
}

struct RotationKernel::Row {
    int i;
    int width;
    // The table's row for |dy|, and the |dx| of its first column; null without a table.
    const double* scale;
    int firstColumn;
    // dy sin a and dy cos a, the same for the whole row.
    double dySin;
    double dyCos;
    QRgb* destination;
};

int RotationKernel::computeRow(int i, QRgb* destination)
{
    const int dyInt = i - m_centre.y();
    const std::size_t tableRow = static_cast<std::size_t>(std::abs(dyInt) - m_rows.first);
    const double dy = dyInt;
    const double* scale = m_scale.empty() ? nullptr : m_scale.data() + tableRow * m_columns.count();
    const Row row { i, m_width, scale, m_columns.first, dy * m_sinAngle, dy * m_cosAngle,
        destination };
    int exact = 0;
    const int done = m_kind == Kind::Avx2 ? computeAvx2(row, exact) : 0;
    return exact + computeScalar(row, done, m_width);
}

QRgb RotationKernel::exactPixel(const Row& row, int j) const
{
    const QPoint exact = exactSourcePoint(j, row.i, m_centre, m_angle);
    return m_source.rect().contains(exact) ? m_source.pixel(exact) : kBlack;
}

// Adding and then subtracting 1.5 * 2^52 rounds a double of magnitude below 2^51 to the nearest
// integer, ties to even, in two additions: no call into the maths library per pixel.
constexpr double kRoundingShift = 0x1.8p52;

int RotationKernel::computeScalar(const Row& row, int from, int to)
{
    int exact = 0;
    // Copied out of the object: the stores to the frame might otherwise alias them.
    const double cosA = m_cosAngle;
    const double sinA = m_sinAngle;
    const double cx = m_centre.x();
    const double cy = m_centre.y();
    // A value nearer than the margin to a half-integer lies at least this far from the nearest
    // integer.
    const double nearHalf = 0.5 - m_margin;
    const int sourceWidth = m_source.width();
    const int sourceHeight = m_source.height();
    const auto* source = reinterpret_cast<const QRgb*>(m_source.constBits());
    const qsizetype sourceStride = m_source.bytesPerLine() / qsizetype(sizeof(QRgb));
    const double dySin = row.dySin;
    const double dyCos = row.dyCos;
    const double* scale = row.scale;
    const int firstColumn = row.firstColumn;
    QRgb* destination = row.destination;
    const int centreX = m_centre.x();
    const int dyInt = row.i - m_centre.y();
    for (int j = from; j < to; ++j) {
        const int dxInt = j - centreX;
        const double dx = dxInt;
        const double s
            = scale ? scale[std::abs(dxInt) - firstColumn] : scaleOf(squaredLength(dxInt, dyInt));
        const double sxEstimate = cx + s * (dx * cosA - dySin);
        const double syEstimate = cy + s * (dx * sinA + dyCos);
        const double sxRounded = (sxEstimate + kRoundingShift) - kRoundingShift;
        const double syRounded = (syEstimate + kRoundingShift) - kRoundingShift;
        if (std::abs(sxEstimate - sxRounded) >= nearHalf
            || std::abs(syEstimate - syRounded) >= nearHalf) {
            destination[j] = exactPixel(row, j);
            ++exact;
            continue;
        }
        const auto sx = static_cast<long>(sxRounded);
        const auto sy = static_cast<long>(syRounded);
        destination[j] = sx >= 0 && sx < sourceWidth && sy >= 0 && sy < sourceHeight
            ? source[sy * sourceStride + sx]
            : kBlack;
    }
    return exact;
}

#if defined(__x86_64__)

// The AVX2 kernel estimates in 32-bit floats, eight pixels to an instruction, and hands what it
// cannot settle to the double-precision loop above, one pixel at a time. A float has too few
// digits for r/|d|, which lies within 2^-24 of 1, so the kernel takes it as 1:
//   sx ~ ox + dx c, with c = cos a and ox = cx - dy sin a rounded to floats (ox worked out in
//   double once a row); likewise sy ~ oy + dx s, with s = sin a and oy = cy + dy cos a.
// With u = 2^-24, the unit of a float, and R the largest radius, the estimate of sx strays from
// the exact T = cx + r cos(a + theta) by at most (and that of sy likewise, with cy):
//   taking r/|d| as 1: r is |d| rounded to a float, so u |d|, at most u R;
//   c rounded from the double cosine: u |dx cos a|; ox rounded from its double value:
//   (cx + |dy sin a|) u; and |dx cos a| + |dy sin a| is at most |d|;
//   the fused multiply-add rounded once: (cx + R) u, the estimate being at most cx + R;
//   what double precision strays in c and ox: below (cx + R) 2^-50, within 1 u while cx + R is
//   below 2^26 (beyond that the margin below passes 0.5, and every pixel goes to the loop).
// All told below (3 R + 2 cx + 1) u. The kernel's margin adds (7 R + 4 (cx + cy) + 2) u, more
// than twice that, to the loop's own margin: the loop's margin covers the formula's stray from T,
// and the kernel's the float estimate's stray, with room to spare. So a value farther than both
// from a half-integer rounds as the formula rounds it. A value the loop would hand to the formula
// lies within the loop's margin of a half-integer, its float estimate within the two margins, so
// both kernels send the same values to the formula. On the wheel the kernel's margin is about
// 1.3 10^-4, and some 30 pixels of a frame go to the loop. The larger the picture, the more go,
// up to all of them; the gather reads only inside the picture whatever the estimate.
namespace {

double floatMargin(double radiusBound, QPoint centre)
{
    return (7 * radiusBound + 4 * (centre.x() + centre.y()) + 2) * 0x1p-24;
}

} // namespace

// The largest float not above 0.5 less both margins: rounding it to a float must not narrow them.
float RotationKernel::kernelNearHalf() const
{
    const double nearHalf = 0.5 - m_margin - floatMargin(m_radiusBound, m_centre);
    const auto rounded = static_cast<float>(nearHalf);
    return rounded > nearHalf ? std::nextafter(rounded, -1.0f) : rounded;
}

__attribute__((target("avx2,fma"))) int RotationKernel::computeAvx2(const Row& row, int& exact)
{
    const __m256 nearHalf = _mm256_set1_ps(m_kernelNearHalf);
    const __m256 cosA = _mm256_set1_ps(static_cast<float>(m_cosAngle));
    const __m256 sinA = _mm256_set1_ps(static_cast<float>(m_sinAngle));
    const __m256 ox = _mm256_set1_ps(static_cast<float>(m_centre.x() - row.dySin));
    const __m256 oy = _mm256_set1_ps(static_cast<float>(m_centre.y() + row.dyCos));
    constexpr int kRounding = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    // dx of the eight pixels in hand, exact in a float.
    const auto firstDx = static_cast<float>(-m_centre.x());
    __m256 dx = _mm256_add_ps(_mm256_set1_ps(firstDx), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 step = _mm256_set1_ps(8);
    const __m256i lastColumn = _mm256_set1_epi32(m_source.width() - 1);
    const __m256i lastRow = _mm256_set1_epi32(m_source.height() - 1);
    const __m256i sourceStride
        = _mm256_set1_epi32(static_cast<int>(m_source.bytesPerLine() / qsizetype(sizeof(QRgb))));
    const __m256i black = _mm256_set1_epi32(static_cast<int>(kBlack));
    const auto* source = reinterpret_cast<const int*>(m_source.constBits());

    int j = 0;
    for (; j + 8 <= row.width; j += 8) {
        const __m256 sxEstimate = _mm256_fmadd_ps(dx, cosA, ox);
        const __m256 syEstimate = _mm256_fmadd_ps(dx, sinA, oy);
        dx = _mm256_add_ps(dx, step);
        const __m256 sxRounded = _mm256_round_ps(sxEstimate, kRounding);
        const __m256 syRounded = _mm256_round_ps(syEstimate, kRounding);
        // Exact: the nearest integer is 0 or within a factor of two of the float.
        const __m256 sxOff = _mm256_andnot_ps(signBit, _mm256_sub_ps(sxEstimate, sxRounded));
        const __m256 syOff = _mm256_andnot_ps(signBit, _mm256_sub_ps(syEstimate, syRounded));
        const int nearBoundary
            = _mm256_movemask_ps(_mm256_cmp_ps(_mm256_max_ps(sxOff, syOff), nearHalf, _CMP_GE_OQ));
        const __m256i sx = _mm256_cvtps_epi32(sxRounded);
        const __m256i sy = _mm256_cvtps_epi32(syRounded);
        // A coordinate c lies in [0, last] when neither c nor last - c is negative; the gather
        // takes a lane whose top bit is set in its mask, so the mask is the complement.
        const __m256i outside
            = _mm256_or_si256(_mm256_or_si256(sx, _mm256_sub_epi32(lastColumn, sx)),
                _mm256_or_si256(sy, _mm256_sub_epi32(lastRow, sy)));
        const __m256i inside = _mm256_xor_si256(outside, _mm256_set1_epi32(-1));
        const __m256i offset = _mm256_add_epi32(_mm256_mullo_epi32(sy, sourceStride), sx);
        const __m256i pixels = _mm256_mask_i32gather_epi32(black, source, offset, inside, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row.destination + j), pixels);

        for (int lane = 0; nearBoundary >> lane != 0; ++lane) {
            if (nearBoundary & (1 << lane))
                exact += computeScalar(row, j + lane, j + lane + 1);
        }
    }
    return j;
}

#else

float RotationKernel::kernelNearHalf() const
{
    return 0;
}

int RotationKernel::computeAvx2(const Row&, int&)
{
    return 0;
}

#endif

} // namespace zodra
