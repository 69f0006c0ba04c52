// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

namespace zodra {

// Computes rows of a picture turned about its centre, exactly as the formula reads, however the
// processor gets there. Destination pixel (j, i) of a frame at angle a takes the colour of
// source pixel (sx, sy), or black where that lies outside, with
//   dx = j - cx, dy = i - cy, r = sqrt(dx² + dy²) as a 32-bit float, theta = atan2(dy, dx),
//   sx = round(cx + r cos(a + theta)), sy = round(cy + r sin(a + theta)),
// everything but r and a in 80-bit long double, rounded to nearest with ties to even; cx and cy
// are half the picture's width and height.
//
// Each coordinate is estimated quickly and rounded; one that lies within a margin of a
// half-integer, where the estimate might round the other way, is computed by the formula itself.
class RotationKernel {
public:
    // Eight pixels at a time with AVX2 and FMA where the processor has them (the Debian amd64
    // baseline does not), estimated in floats; one at a time in doubles otherwise. Both send the
    // same coordinates to the formula and give the same frames.
    enum class Kind { Scalar, Avx2 };
    static bool supports(Kind kind);
    // The fastest kind the processor has that can take the picture.
    static Kind bestFor(const QImage& source);

    // Rows of the picture's top-left part of the given size, by a kind the processor has and
    // the picture allows.
    RotationKernel(const QImage& source, const QSize& visible, Kind kind);

    // How near a half-integer a coordinate may lie at the angle and still be estimated: the
    // margin within which the estimate and the formula might round differently, with room to
    // spare.
    double safeMargin(float angle) const;

    // Fixes the angle of the rows that follow, and the margin: at 0.5 every coordinate is
    // computed by the formula itself.
    void startFrame(float angle, double margin);

    // Asks for the whole source at once, ahead of a frame (see the definition).
    void fetchSource() const;

    // Computes row i into the destination, visible.width() pixels; returns how many coordinates
    // were computed by the formula itself.
    int computeRow(int i, QRgb* destination);

private:
    struct Row;
    // Integers from first to last, both included.
    struct Range {
        int first = 0;
        int last = -1;
        int count() const { return last - first + 1; }
    };
    static Range absoluteRange(int low, int high);

    // Pixels [from, to) of the row, one at a time; returns how many went to the formula.
    int computeScalar(const Row& row, int from, int to);
    // Pixels from the first on, eight at a time, up to the last multiple of eight; returns where
    // it stopped and adds to the count of formula evaluations.
    int computeAvx2(const Row& row, int& exact);
    float kernelNearHalf() const;
    QRgb exactPixel(const Row& row, int j) const;

    QImage m_source;
    QPoint m_centre;
    int m_width;
    Kind m_kind;
    // r/|d| of the visible pixels by |dy| (rows) and |dx| (columns), over the ranges these take:
    // with dx and dy it gives r cos(theta) and r sin(theta). Made for the scalar kind only, which
    // computes every pixel of a row with it; the AVX2 kind hands the scalar loop only the few
    // pixels near a boundary and the last width % 8 of a row, which work it out as they come.
    std::vector<double> m_scale;
    Range m_columns;
    Range m_rows;
    double m_radiusBound = 0;
    // Fixed for a frame.
    float m_angle = 0;
    double m_cosAngle = 1;
    double m_sinAngle = 0;
    double m_margin = 0;
    // For the AVX2 kind: how far from the nearest integer a float estimate may lie, at most,
    // and still be taken as it is.
    float m_kernelNearHalf = 0;
};

} // namespace zodra
