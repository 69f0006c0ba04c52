#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace zodra {

// A picture turning about its centre, a frame at a time. Destination pixel (j, i) of a frame at
// angle a takes the colour of source pixel (sx, sy), or black where that lies outside, with
//   dx = j - cx, dy = i - cy, r = sqrt(dx² + dy²) as a 32-bit float, theta = atan2(dy, dx),
//   sx = round(cx + r cos(a + theta)), sy = round(cy + r sin(a + theta)),
// everything but r and a in 80-bit long double, rounded to nearest with ties to even; cx and cy
// are half the picture's width and height, and the frame is drawn there. The angle is a 32-bit
// float that grows by 0.05 after each frame.
class RotatingPicture {
public:
    // Only the part of each frame that falls inside the window can ever be seen, so only that
    // part is computed; for any picture up to half the window's size that is all of it.
    // On a scaled display, with pixelRatio device pixels to a window pixel, the picture is
    // enlarged smoothly to the device's resolution and turned there, so that the wheel stays
    // sharp; the frame carries the ratio and covers the picture's own size in window pixels.
    // At a ratio of 1, every frame is exactly the formula's.
    RotatingPicture(const QImage& source, const QSize& window, qreal pixelRatio = 1);

    // How a row is computed: eight pixels at a time with AVX2 and FMA where the processor has
    // them (the Debian amd64 baseline does not), estimated in floats and settled one at a time
    // where those do not suffice; one at a time in doubles otherwise. Both give the same frames.
    enum class Kernel { Scalar, Avx2 };
    static bool supports(Kernel kernel);
    // The best the processor supports is chosen at construction; tests and benchmarks may choose
    // another. A kernel the processor or the picture does not allow is not taken.
    void useKernel(Kernel kernel);
    Kernel kernel() const { return m_kernel; }

    // Where the frame goes on the window, in window pixels: half the picture's width and height.
    QPoint position() const { return m_position; }
    float angle() const { return m_angle; }

    // The visible part of a frame, in the frame's own pixels, and how many of them go to a
    // window pixel.
    QSize frameSize() const { return m_frameSize; }
    qreal pixelRatio() const { return m_pixelRatio; }

    // Computes rows of the frame in progress until it is complete or the deadline has passed,
    // and tells whether it is complete. A frame may take several calls; it goes on at its row.
    bool computeRows(const QDeadlineTimer& deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // The frame last completed (or in progress) by computeRows(), the size of its visible part;
    // made by the first call.
    const QImage& frame() const { return m_frame; }

    // Computes the whole frame at once into pixels of frameSize(), with no frame of its own.
    // A frame computeRows() had in progress is started over.
    void computeFrame(QImage& pixels);

    // Moves on to the next angle; the next frame starts at its first row.
    void nextFrame();

    // Widens the margin around the rounding boundaries from the next frame on: at 0.5 every
    // value is computed by the formula itself, which is how that path is tested.
    void widenMargin(double margin) { m_marginFloor = margin; }

    // How many coordinates lay so close to a rounding boundary that they were computed in full.
    long long exactEvaluations() const { return m_exactEvaluations; }

private:
    struct Row;
    // Integers from first to last, both included.
    struct Range {
        int first = 0;
        int last = -1;
        int count() const { return last - first + 1; }
    };
    // The absolute values of the integers from low to high.
    static Range absoluteRange(int low, int high);

    void startFrame();
    void fetchSource() const;
    void computeRow(int i, QRgb* destination);
    // Pixels [from, to) of the row, one at a time.
    void computeScalar(const Row& row, int from, int to);
    // Pixels from the first on, eight at a time; returns where it stopped, short of the row's end
    // by fewer than eight pixels.
    int computeAvx2(const Row& row);
    float kernelNearHalf() const;
    QRgb exactPixel(const Row& row, int j);

    QImage m_source;
    // (cx, cy) of the formula, in the frame's own pixels.
    QPoint m_centre;
    QPoint m_position;
    QSize m_frameSize;
    qreal m_pixelRatio = 1;
    QImage m_frame;
    // r/|d| of the visible destination pixels by |dy| (rows) and |dx| (columns), over the
    // ranges these take: with dx and dy it gives r cos(theta) and r sin(theta). Made only when
    // the double-precision loop computes more than a few pixels of each row.
    std::vector<double> m_scale;
    Range m_columns;
    Range m_rows;
    double m_radiusBound = 0;
    // Fixed for a frame: the angle's cosine and sine, and how near a rounding boundary a value
    // may come before it is computed in full.
    double m_cosAngle = 1;
    double m_sinAngle = 0;
    double m_margin = 0;
    double m_marginFloor = 0;
    // For the AVX2 kernel: how far from the nearest integer a float estimate may lie, at most,
    // and still be taken as it is.
    float m_kernelNearHalf = 0;
    float m_angle = 0;
    int m_row = 0;
    Kernel m_kernel = Kernel::Scalar;
    long long m_exactEvaluations = 0;
};

// The source coordinates of destination pixel (j, i) by the 80-bit formula, step by step.
QPoint exactSourcePoint(int j, int i, QPoint centre, float angle);

} // namespace zodra
