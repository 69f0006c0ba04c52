// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/rotating_picture.h"

#include <algorithm>

namespace zodra {

namespace {

// A picture larger than the window is mostly out of sight; it is turned as it is, rather than
// enlarged to many times its size.
qreal ratioFor(const QImage& source, const QSize& window, qreal pixelRatio)
{
    return source.width() > window.width() || source.height() > window.height() ? 1 : pixelRatio;
}

QImage atResolution(const QImage& picture, qreal pixelRatio)
{
    if (pixelRatio == 1)
        return picture;
    return picture.scaled((QSizeF(picture.size()) * pixelRatio).toSize(), Qt::IgnoreAspectRatio,
        Qt::FastTransformation);
}

// The part of the turned picture, at its resolution, that lies on the window: the frame's
// top-left corner stands at the picture's centre.
QSize visiblePart(const QImage& picture, const QSize& window, qreal pixelRatio)
{
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    const QSize windowPixels = (QSizeF(window) * pixelRatio).toSize();
    return picture.rect().intersected(QRect(-centre, windowPixels)).size();
}

} // namespace

RotatingPicture::RotatingPicture(const QImage& source, const QSize& window, qreal pixelRatio)
    : RotatingPicture(source.size(), window, ratioFor(source, window, pixelRatio),
        atResolution(source, ratioFor(source, window, pixelRatio)))
{
}

RotatingPicture::RotatingPicture(
    const QSize& size, const QSize& window, qreal pixelRatio, const QImage& turned)
    : m_position(size.width() / 2, size.height() / 2)
    , m_frameSize(visiblePart(turned, window, pixelRatio))
    , m_pixelRatio(pixelRatio)
    , m_kernel(turned, m_frameSize, RotationKernel::bestFor(turned))
{
    startFrame();
}

void RotatingPicture::startFrame()
{
    m_kernel.startFrame(m_angle, m_kernel.safeMargin(m_angle));
}

bool RotatingPicture::computeRows(int rows)
{
    if (m_frame.isNull()) {
        m_frame = QImage(m_frameSize, QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(m_pixelRatio);
        m_frame.fill(Qt::black);
    }
    if (m_row == 0)
        m_kernel.fetchSource();
    const int end = m_row + std::min(rows, m_frameSize.height() - m_row);
    for (; m_row < end; ++m_row)
        m_kernel.computeRow(m_row, reinterpret_cast<QRgb*>(m_frame.scanLine(m_row)));
    return m_row == m_frameSize.height();
}

void RotatingPicture::computeFrame(QImage& pixels)
{
    Q_ASSERT(pixels.size() == m_frameSize && pixels.depth() == 32);
    m_kernel.fetchSource();
    for (int i = 0; i < m_frameSize.height(); ++i)
        m_kernel.computeRow(i, reinterpret_cast<QRgb*>(pixels.scanLine(i)));
    m_row = 0;
    // Frames go to the given pixels from now on.
    m_frame = QImage();
}

void RotatingPicture::nextFrame(qint64 frames)
{
    // One step at a time, rounded to a float each time, as the angle has always moved.
    for (qint64 frame = 0; frame < frames; ++frame)
        m_angle = static_cast<float>(static_cast<long double>(m_angle) + 0.05L);
    m_row = 0;
    startFrame();
}

} // namespace zodra
