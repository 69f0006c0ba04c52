// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UnitForm1/rotation_kernel.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <limits>

namespace zodra {

// A picture turning about its centre, a frame at a time: each frame is the picture turned by the
// formula of RotationKernel, drawn with the picture's top-left corner at (cx, cy), half the
// picture's width and height. The angle is a 32-bit float that starts at 0 and grows by 0.05
// after each frame.
class RotatingPicture {
public:
    // Only the part of each frame that falls inside the window can ever be seen, so only that
    // part is computed; for any picture up to half the window's size that is all of it.
    // On a scaled display, with pixelRatio device pixels to a window pixel, each of the
    // picture's pixels is repeated to the device's resolution and the result turned there: the
    // wheel's edges then stay one device pixel wide, as sharp as the picture itself, where a
    // smooth enlargement would blur each of them over two. The frame carries the ratio and
    // covers the picture's own size in window pixels.
    // At a ratio of 1, every frame is exactly the formula's. Rows are computed by the best
    // kernel the processor has.
    RotatingPicture(const QImage& source, const QSize& window, qreal pixelRatio = 1);

    // Where the frame goes on the window, in window pixels: half the picture's width and height.
    QPoint position() const { return m_position; }

    // The visible part of a frame, in the frame's own pixels, and how many of them go to a
    // window pixel.
    QSize frameSize() const { return m_frameSize; }
    qreal pixelRatio() const { return m_pixelRatio; }

    // Computes up to the given number of rows of the frame in progress, and tells whether it is
    // complete. A frame may take several calls; it goes on at its row.
    bool computeRows(int rows = std::numeric_limits<int>::max());

    // The frame last completed (or in progress) by computeRows(), the size of its visible part;
    // made by the first call.
    const QImage& frame() const { return m_frame; }

    // Computes the whole frame at once into pixels of frameSize(), with no frame of its own.
    // A frame computeRows() had in progress is started over.
    void computeFrame(QImage& pixels);

    // Moves on by the given number of angles; the next frame starts at its first row.
    void nextFrame(qint64 frames = 1);

private:
    // The picture of the given size in window pixels, already at the device's resolution.
    RotatingPicture(const QSize& size, const QSize& window, qreal pixelRatio, const QImage& turned);
    void startFrame();

    QPoint m_position;
    QSize m_frameSize;
    qreal m_pixelRatio = 1;
    RotationKernel m_kernel;
    QImage m_frame;
    float m_angle = 0;
    int m_row = 0;
};

} // namespace zodra
