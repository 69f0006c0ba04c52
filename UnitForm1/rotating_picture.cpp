#include "UnitForm1/rotating_picture.h"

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

QImage atResolution(const QImage& picture, qreal pixelRatio)
{
    if (pixelRatio == 1)
        return picture;
    return picture.scaled((QSizeF(picture.size()) * pixelRatio).toSize(), Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
}

} // namespace

QPoint exactSourcePoint(int j, int i, QPoint centre, float angle)
{
    const auto [r, theta] = polar(j - centre.x(), i - centre.y());
    const long double turned = static_cast<long double>(angle) + theta;
    return { static_cast<int>(std::llrint(centre.x() + r * std::cos(turned))),
        static_cast<int>(std::llrint(centre.y() + r * std::sin(turned))) };
}

RotatingPicture::RotatingPicture(const QImage& source, const QSize& window, qreal pixelRatio)
    : m_position(source.width() / 2, source.height() / 2)
{
    // A picture larger than the window is mostly out of sight; it is turned as it is, rather
    // than enlarged to many times its size.
    if (source.width() > window.width() || source.height() > window.height())
        pixelRatio = 1;
    m_source = atResolution(source, pixelRatio).convertToFormat(QImage::Format_RGB32);
    m_centre = QPoint(m_source.width() / 2, m_source.height() / 2);
    const QSize windowPixels = (QSizeF(window) * pixelRatio).toSize();
    const QRect visible = m_source.rect().intersected(QRect(-m_centre, windowPixels));
    m_frameSize = visible.size();
    m_pixelRatio = pixelRatio;

    // r and theta depend only on the pixel. No trigonometry is needed: cos(theta) and sin(theta)
    // are dx/|d| and dy/|d|, so r cos(a + theta) = (r/|d|) (dx cos a - dy sin a), and likewise
    // for the sine, with r the formula's own 32-bit float and r/|d| within 2^-24 of 1. It
    // depends on dx² + dy² alone, so one quarter serves the whole picture: the double-precision
    // loop keeps it in a table by |dx| and |dy|, over the values they take in the visible part,
    // when it computes more than a few pixels.
    m_columns = absoluteRange(-m_centre.x(), visible.width() - 1 - m_centre.x());
    m_rows = absoluteRange(-m_centre.y(), visible.height() - 1 - m_centre.y());
    // r grows with the distance: the farthest visible pixel has the largest.
    m_radiusBound = radius(squaredLength(m_columns.last, m_rows.last));
    useKernel(Kernel::Avx2);
    startFrame();
}

RotatingPicture::Range RotatingPicture::absoluteRange(int low, int high)
{
    if (low > 0)
        return { low, high };
    if (high < 0)
        return { -high, -low };
    return { 0, std::max(-low, high) };
}

void RotatingPicture::useKernel(Kernel kernel)
{
    // The gather takes 32-bit offsets into the source.
    const bool offsetsFit
        = static_cast<qint64>(m_source.bytesPerLine()) / qsizetype(sizeof(QRgb)) * m_source.height()
        <= std::numeric_limits<qint32>::max();
    if (supports(kernel) && (kernel == Kernel::Scalar || offsetsFit))
        m_kernel = kernel;
    // The double-precision loop reads r/|d| from the table. The AVX2 kernel hands it only the
    // pixels near a rounding boundary (some 30 a frame on the wheel) and each row's last
    // width % 8, which work it out as they come: on the wheel, 240 pixels wide at scale 1 and
    // 480 at 2, no table takes up memory (117 KB at scale 1).
    const bool fewForTheLoop = m_kernel == Kernel::Avx2 && m_frameSize.width() % 8 == 0;
    if (!fewForTheLoop && m_scale.empty()) {
        m_scale.reserve(static_cast<std::size_t>(m_columns.count()) * m_rows.count());
        for (int dy = m_rows.first; dy <= m_rows.last; ++dy) {
            for (int dx = m_columns.first; dx <= m_columns.last; ++dx)
                m_scale.push_back(scaleOf(squaredLength(dx, dy)));
        }
    }
}

bool RotatingPicture::computeRows(const QDeadlineTimer& deadline)
{
    if (m_frame.isNull()) {
        m_frame = QImage(m_frameSize, QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(m_pixelRatio);
        m_frame.fill(kBlack);
    }
    if (m_row == 0)
        fetchSource();
    while (m_row < m_frameSize.height()) {
        computeRow(m_row, reinterpret_cast<QRgb*>(m_frame.scanLine(m_row)));
        ++m_row;
        if (deadline.hasExpired())
            break;
    }
    return m_row == m_frameSize.height();
}

void RotatingPicture::computeFrame(QImage& pixels)
{
    Q_ASSERT(pixels.size() == m_frameSize && pixels.depth() == 32);
    fetchSource();
    for (int i = 0; i < m_frameSize.height(); ++i)
        computeRow(i, reinterpret_cast<QRgb*>(pixels.scanLine(i)));
    m_row = 0;
    // Frames go to the given pixels from now on.
    m_frame = QImage();
}

// A frame reads nearly every pixel of the source, but turned: the processor cannot foresee where
// next, and between frames the window sleeps long enough for its caches to lose the picture. So
// the whole source is asked for at once before a frame, and arrives in the time of a few misses
// instead of a miss a line. Frames 80 ms apart, as the viewer computes them, took 0.19-0.28 ms
// without this and 0.12-0.18 ms with it; frames back to back take no measurably longer.
void RotatingPicture::fetchSource() const
{
    const auto* bytes = reinterpret_cast<const char*>(m_source.constBits());
    for (qsizetype offset = 0; offset < m_source.sizeInBytes(); offset += 64)
        __builtin_prefetch(bytes + offset);
}

void RotatingPicture::nextFrame()
{
    m_angle = static_cast<float>(static_cast<long double>(m_angle) + 0.05L);
    m_row = 0;
    startFrame();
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
//   the formula: theta within 4 U of atan2 (below pi, one unit), a + theta within (|a| + 4) U,
//     cos or sin within 1 U of the value at that argument, then r times it and cx plus it, one
//     unit of R and one of R + cx: all told below R (|a| + 11) U + cx U.
// The margin allows 2^6 times the first, (R + cx + cy + 1) 2^-44 for both coordinates, which
// also covers cx U; and R (|a| + 4) 2^-58 = 64 R (|a| + 4) U for the second, at least 23 times
// R (|a| + 11) U (64 times 4/11 at a = 0, more as |a| grows). The slack makes the order of the
// operations, a fused multiply-add or a unit more in a library function irrelevant; the margin is
// still about 10^-11, so that on the shipped wheel a frame seldom has a single value computed in
// full. The margin grows with the angle, which keeps growing while the window is open.
void RotatingPicture::startFrame()
{
    m_cosAngle = std::cos(static_cast<double>(m_angle));
    m_sinAngle = std::sin(static_cast<double>(m_angle));
    m_margin = std::max(m_marginFloor,
        (m_radiusBound + m_centre.x() + m_centre.y() + 1) * 0x1p-44
            + m_radiusBound * (std::abs(static_cast<double>(m_angle)) + 4) * 0x1p-58);
    m_kernelNearHalf = kernelNearHalf();
}

struct RotatingPicture::Row {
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

bool RotatingPicture::supports(Kernel kernel)
{
    if (kernel == Kernel::Scalar)
        return true;
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

void RotatingPicture::computeRow(int i, QRgb* destination)
{
    const int width = m_frameSize.width();
    const int dyInt = i - m_centre.y();
    const std::size_t tableRow = static_cast<std::size_t>(std::abs(dyInt) - m_rows.first);
    const double dy = dyInt;
    const double* scale = m_scale.empty() ? nullptr : m_scale.data() + tableRow * m_columns.count();
    const Row row { i, width, scale, m_columns.first, dy * m_sinAngle, dy * m_cosAngle,
        destination };
    const int done = m_kernel == Kernel::Avx2 ? computeAvx2(row) : 0;
    computeScalar(row, done, width);
}

QRgb RotatingPicture::exactPixel(const Row& row, int j)
{
    ++m_exactEvaluations;
    const QPoint exact = exactSourcePoint(j, row.i, m_centre, m_angle);
    return m_source.rect().contains(exact) ? m_source.pixel(exact) : kBlack;
}

// Adding and then subtracting 1.5 * 2^52 rounds a double of magnitude below 2^51 to the nearest
// integer, ties to even, in two additions: no call into the maths library per pixel.
constexpr double kRoundingShift = 0x1.8p52;

void RotatingPicture::computeScalar(const Row& row, int from, int to)
{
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
            continue;
        }
        const auto sx = static_cast<long>(sxRounded);
        const auto sy = static_cast<long>(syRounded);
        destination[j] = sx >= 0 && sx < sourceWidth && sy >= 0 && sy < sourceHeight
            ? source[sy * sourceStride + sx]
            : kBlack;
    }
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
float RotatingPicture::kernelNearHalf() const
{
    const double nearHalf = 0.5 - m_margin - floatMargin(m_radiusBound, m_centre);
    const auto rounded = static_cast<float>(nearHalf);
    return rounded > nearHalf ? std::nextafter(rounded, -1.0f) : rounded;
}

__attribute__((target("avx2,fma"))) int RotatingPicture::computeAvx2(const Row& row)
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
                computeScalar(row, j + lane, j + lane + 1);
        }
    }
    return j;
}

#else

float RotatingPicture::kernelNearHalf() const
{
    return 0;
}

int RotatingPicture::computeAvx2(const Row&)
{
    return 0;
}

#endif

} // namespace zodra
