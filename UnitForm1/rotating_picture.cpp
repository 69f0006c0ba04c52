#include "UnitForm1/rotating_picture.h"

#include <algorithm>
#include <cmath>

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

Polar polar(int dx, int dy)
{
    const auto x = static_cast<long double>(dx);
    const auto y = static_cast<long double>(dy);
    return { radius(static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy),
        std::atan2(y, x) };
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
    m_frame = QImage(visible.size(), QImage::Format_RGB32);
    m_frame.setDevicePixelRatio(pixelRatio);
    m_frame.fill(kBlack);

    // r and theta depend only on the pixel, so they are worked out once for the whole run,
    // folded into X = r cos(theta) and Y = r sin(theta). No trigonometry is needed for them:
    // cos(theta) and sin(theta) are dx/|d| and dy/|d| exactly, so X = r dx/|d| and
    // Y = r dy/|d|, with r the formula's own 32-bit float. In double precision |d| (a correctly
    // rounded square root of an exact integer), the quotient and the product each add at most
    // 2^-53 relative error, so X and Y are within 3 r 2^-53 of their exact values: far inside
    // the margin below, which allows a few units in the last place of each factor.
    const std::size_t count = static_cast<std::size_t>(visible.width()) * visible.height();
    m_cosine.resize(count);
    m_sine.resize(count);
    std::size_t k = 0;
    for (int i = 0; i < visible.height(); ++i) {
        for (int j = 0; j < visible.width(); ++j, ++k) {
            const int dx = j - m_centre.x();
            const int dy = i - m_centre.y();
            const auto squared = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
            const double r = radius(squared);
            const double length = std::sqrt(static_cast<double>(squared));
            m_cosine[k] = squared == 0 ? 0.0 : r * (dx / length);
            m_sine[k] = squared == 0 ? 0.0 : r * (dy / length);
            m_radiusBound = std::max(m_radiusBound, r);
        }
    }
    startFrame();
}

bool RotatingPicture::computeRows(const QDeadlineTimer& deadline)
{
    while (m_row < m_frame.height()) {
        computeRow(m_row++);
        if (deadline.hasExpired())
            break;
    }
    return m_row == m_frame.height();
}

void RotatingPicture::nextFrame()
{
    m_angle = static_cast<float>(static_cast<long double>(m_angle) + 0.05L);
    m_row = 0;
    startFrame();
}

// In double precision, cx + r cos(a + theta) is cx + X cos a - Y sin a with X = r cos(theta)
// and Y = r sin(theta), each factor off by a few units in the last place; the 80-bit formula
// itself strays from the exact value by |a + theta| units of 2^-64. Both together stay far below
// the margin used here, so a value farther than the margin from the nearest half-integer rounds
// as the 80-bit formula would. The few values nearer than that are computed by the formula
// itself. The margin grows with the angle, which keeps growing while the window is open.
void RotatingPicture::startFrame()
{
    m_cosAngle = std::cos(static_cast<double>(m_angle));
    m_sinAngle = std::sin(static_cast<double>(m_angle));
    m_margin = std::max(m_marginFloor,
        (m_radiusBound + m_centre.x() + m_centre.y() + 1) * 0x1p-44
            + m_radiusBound * (std::abs(static_cast<double>(m_angle)) + 4) * 0x1p-58);
}

// Adding and then subtracting 1.5 * 2^52 rounds a double of magnitude below 2^51 to the nearest
// integer, ties to even, in two additions: no call into the maths library per pixel.
constexpr double kRoundingShift = 0x1.8p52;

void RotatingPicture::computeRow(int i)
{
    const double cosA = m_cosAngle;
    const double sinA = m_sinAngle;
    const double cx = m_centre.x();
    const double cy = m_centre.y();
    // A value nearer than the margin to a half-integer lies at least this far from the nearest
    // integer; those are computed by the formula itself.
    const double nearHalf = 0.5 - m_margin;

    const int width = m_frame.width();
    const int sourceWidth = m_source.width();
    const int sourceHeight = m_source.height();
    const auto* source = reinterpret_cast<const QRgb*>(m_source.constBits());
    const qsizetype sourceStride = m_source.bytesPerLine() / qsizetype(sizeof(QRgb));
    const std::size_t first = static_cast<std::size_t>(i) * width;
    const double* xs = m_cosine.data() + first;
    const double* ys = m_sine.data() + first;
    auto* destination = reinterpret_cast<QRgb*>(m_frame.scanLine(i));
    for (int j = 0; j < width; ++j) {
        const double sxEstimate = cx + xs[j] * cosA - ys[j] * sinA;
        const double syEstimate = cy + xs[j] * sinA + ys[j] * cosA;
        const double sxRounded = (sxEstimate + kRoundingShift) - kRoundingShift;
        const double syRounded = (syEstimate + kRoundingShift) - kRoundingShift;
        long sx;
        long sy;
        if (std::abs(sxEstimate - sxRounded) >= nearHalf
            || std::abs(syEstimate - syRounded) >= nearHalf) {
            const QPoint exact = exactSourcePoint(j, i, m_centre, m_angle);
            sx = exact.x();
            sy = exact.y();
            ++m_exactEvaluations;
        } else {
            sx = static_cast<long>(sxRounded);
            sy = static_cast<long>(syRounded);
        }
        destination[j] = sx >= 0 && sx < sourceWidth && sy >= 0 && sy < sourceHeight
            ? source[sy * sourceStride + sx]
            : kBlack;
    }
}

} // namespace zodra
