// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/rotating_picture.h"
#include "UnitForm1/rotation_kernel.h"
#include "support/rotation_reference.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace zodra {
namespace {

constexpr QSize kWindow { 446, 567 };

// Odd-sized and with no symmetry, so that any slip in centre, direction or rounding shows.
QImage asymmetricPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xff000000 | (random() & 0xffffff));
    return picture;
}

void expectSameFrame(const QImage& actual, const QImage& expected, float angle)
{
    ASSERT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differences += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differences, 0) << "angle " << angle;
}

TEST(RotatingPicture, FirstFrameIsTheSourceAtItsCentre)
{
    const QImage source = asymmetricPicture(37, 23);
    RotatingPicture rotation(source, kWindow);
    EXPECT_EQ(rotation.position(), QPoint(18, 11));
    ASSERT_TRUE(rotation.computeRows());
    expectSameFrame(rotation.frame(), source, 0);
}

// On a display scaled by 2 the picture is turned at twice its resolution, each pixel repeated
// two by two, and the frame still covers the picture's own size at the same place.
TEST(RotatingPicture, OnAScaledDisplayTurnsTheEnlargedPicture)
{
    const QImage source = asymmetricPicture(37, 23);
    RotatingPicture rotation(source, kWindow, 2);
    EXPECT_EQ(rotation.position(), QPoint(18, 11));
    ASSERT_TRUE(rotation.computeRows());
    EXPECT_EQ(rotation.frame().deviceIndependentSize(), QSizeF(37, 23));
    expectSameFrame(rotation.frame(),
        source.scaled(74, 46, Qt::IgnoreAspectRatio, Qt::FastTransformation), 0);
}

// A picture larger than the window is turned as it is, not enlarged to four times its memory.
TEST(RotatingPicture, PictureLargerThanTheWindowIsNotEnlarged)
{
    RotatingPicture rotation(asymmetricPicture(500, 20), kWindow, 2);
    EXPECT_EQ(rotation.pixelRatio(), 1);
    ASSERT_TRUE(rotation.computeRows());
    EXPECT_EQ(rotation.frame().devicePixelRatio(), 1);
}

TEST(RotatingPicture, CornersTurnedOutOfThePictureAreBlack)
{
    QImage source(31, 31, QImage::Format_RGB32);
    source.fill(Qt::white);
    RotatingPicture rotation(source, kWindow);
    for (int frame = 0; frame < 16; ++frame) // about 45 degrees
        rotation.nextFrame();
    ASSERT_TRUE(rotation.computeRows());
    for (const QPoint corner : { QPoint(0, 0), QPoint(30, 0), QPoint(0, 30), QPoint(30, 30) })
        EXPECT_EQ(rotation.frame().pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
    EXPECT_EQ(rotation.frame().pixel(15, 15), qRgb(255, 255, 255));
}

// A whole frame of a kernel at the angle, and how many of its coordinates went to the formula
// itself; with the margin the rotation gives the kernel unless one is given.
struct KernelFrame {
    QImage pixels;
    long long exact = 0;
};

KernelFrame frameOf(RotationKernel& kernel, const QSize& size, float angle, double margin)
{
    KernelFrame frame { QImage(size, QImage::Format_RGB32) };
    kernel.startFrame(angle, margin);
    for (int i = 0; i < size.height(); ++i)
        frame.exact += kernel.computeRow(i, reinterpret_cast<QRgb*>(frame.pixels.scanLine(i)));
    return frame;
}

KernelFrame frameOf(RotationKernel& kernel, const QSize& size, float angle)
{
    return frameOf(kernel, size, angle, kernel.safeMargin(angle));
}

// The exactness tests run once for each kernel the processor has.
class KernelTest : public ::testing::TestWithParam<RotationKernel::Kind> {
protected:
    void SetUp() override
    {
        if (!RotationKernel::supports(GetParam()))
            GTEST_SKIP() << "this processor lacks the instructions of this kernel";
    }

    RotationKernel kernelOf(const QImage& source) const
    {
        return RotationKernel(source, source.size(), GetParam());
    }

    // The frames chosen, up to the last, against the straightforward 80-bit computation.
    void expectFramesOfTheFormula(const QImage& source, int lastFrame, int firstFrames, int every)
    {
        RotationKernel kernel = kernelOf(source);
        for (int frame = 0; frame <= lastFrame; ++frame) {
            if (frame < firstFrames || frame % every == 0) {
                const float angle = testing::angleOfFrame(frame);
                expectSameFrame(frameOf(kernel, source.size(), angle).pixels,
                    testing::rotateStraightforward(source, angle), angle);
            }
        }
    }
};

// The shipped wheel is 240 x 240 at scale 1 and 480 x 480 at scale 2: every row a whole number
// of eight-pixel steps, and whatever the AVX2 kernel cannot settle, some 30 pixels a frame near
// a rounding boundary, goes one at a time to the scalar loop. Each pixel has a colour of its own,
// so that any one rounded to a neighbour shows.
TEST_P(KernelTest, FramesOfTheShippedWheelsSizesMatchThe80BitFormula)
{
    expectFramesOfTheFormula(asymmetricPicture(240, 240), 6000, 8, 499);
    expectFramesOfTheFormula(asymmetricPicture(480, 480), 3000, 2, 997);
}

// Odd sizes: the rows end in a part of an eight-pixel step.
TEST_P(KernelTest, FramesOfOddSizesMatchThe80BitFormula)
{
    expectFramesOfTheFormula(asymmetricPicture(241, 239), 6000, 8, 997);
    // Every pixel of many frames, early and after thousands of turns.
    expectFramesOfTheFormula(asymmetricPicture(45, 29), 20000, 130, 1999);
}

// The coordinates near a rounding boundary are computed by the formula itself. They are rare,
// so here every one is sent that way, and the frames must still be the formula's.
TEST_P(KernelTest, TheFormulasOwnPathGivesTheSameFrames)
{
    const QImage source = asymmetricPicture(37, 23);
    RotationKernel kernel = kernelOf(source);
    for (int frame = 1; frame < 40; frame += 7) {
        const float angle = testing::angleOfFrame(frame);
        const KernelFrame computed = frameOf(kernel, source.size(), angle, 0.5);
        expectSameFrame(computed.pixels, testing::rotateStraightforward(source, angle), angle);
        EXPECT_EQ(computed.exact, 37 * 23);
    }
}

// With a margin of 0.05 about one pixel in five is sent to the formula, the rest estimated:
// neighbours taking different paths must each land in their own place. Every kernel sends the
// same pixels to the formula as the one-at-a-time loop.
TEST_P(KernelTest, PixelsTakingEitherPathTogetherGiveTheFormulasFrames)
{
    const QImage source = asymmetricPicture(37, 23);
    RotationKernel kernel = kernelOf(source);
    RotationKernel scalar(source, source.size(), RotationKernel::Kind::Scalar);
    const float angle = testing::angleOfFrame(5);
    const KernelFrame computed = frameOf(kernel, source.size(), angle, 0.05);
    expectSameFrame(computed.pixels, testing::rotateStraightforward(source, angle), angle);
    EXPECT_GT(computed.exact, 0);
    EXPECT_LT(computed.exact, 37 * 23);
    EXPECT_EQ(computed.exact, frameOf(scalar, source.size(), angle, 0.05).exact);
}

// A visible part smaller than the picture: the rows, and the scalar kernel's table, end at the
// window's edge.
TEST_P(KernelTest, RowsCutShortMatchTheFormula)
{
    const QImage wide = asymmetricPicture(601, 81);
    RotationKernel kernel(wide, QSize(146, 81), GetParam());
    for (const int frame : { 0, 3, 400 }) {
        const float angle = testing::angleOfFrame(frame);
        expectSameFrame(frameOf(kernel, QSize(146, 81), angle).pixels,
            testing::rotateStraightforward(wide, angle).copy(0, 0, 146, 81), angle);
    }
}

INSTANTIATE_TEST_SUITE_P(, KernelTest,
    ::testing::Values(RotationKernel::Kind::Scalar, RotationKernel::Kind::Avx2),
    [](const ::testing::TestParamInfo<RotationKernel::Kind>& info) {
        return info.param == RotationKernel::Kind::Scalar ? "Scalar" : "Avx2";
    });

// The AVX2 kernel estimates in floats, some 10^-5 of a pixel off, and must hand every coordinate
// that lies that near a rounding boundary to the one-at-a-time loop. Such values are rare, a
// pixel or two a frame, so many whole frames are compared with the loop, itself checked against
// the formula above: at the shipped wheel's width, and at one that ends each row in a part step.
TEST(RotationKernels, TheAvx2KernelGivesTheLoopsFramesFrameAfterFrame)
{
    if (!RotationKernel::supports(RotationKernel::Kind::Avx2))
        GTEST_SKIP() << "this processor lacks AVX2";
    for (const QSize size : { QSize(240, 240), QSize(241, 239) }) {
        const QImage source = asymmetricPicture(size.width(), size.height());
        RotationKernel avx2(source, size, RotationKernel::Kind::Avx2);
        RotationKernel scalar(source, size, RotationKernel::Kind::Scalar);
        long long sentByAvx2 = 0;
        long long sentByScalar = 0;
        float angle = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const KernelFrame fromAvx2 = frameOf(avx2, size, angle);
            const KernelFrame fromScalar = frameOf(scalar, size, angle);
            expectSameFrame(fromAvx2.pixels, fromScalar.pixels, angle);
            sentByAvx2 += fromAvx2.exact;
            sentByScalar += fromScalar.exact;
            angle = static_cast<float>(static_cast<long double>(angle) + 0.05L);
        }
        EXPECT_EQ(sentByAvx2, sentByScalar) << size.width();
    }
}

// Part of a picture wider than the window: rows end at the window's edge, not the picture's.
TEST(RotatingPicture, FramesCutAtTheWindowsEdgeMatchTheFormula)
{
    const QImage wide = asymmetricPicture(601, 81);
    RotatingPicture rotation(wide, kWindow);
    for (int frame = 0; frame < 3; ++frame)
        rotation.nextFrame();
    ASSERT_TRUE(rotation.computeRows());
    const float angle = testing::angleOfFrame(3);
    expectSameFrame(
        rotation.frame(), testing::rotateStraightforward(wide, angle).copy(0, 0, 146, 81), angle);
}

// The viewer turns the shipped wheel with AVX2 wherever the processor has it.
TEST(RotationKernels, TheWheelGetsTheFastestKernelTheProcessorHas)
{
    EXPECT_EQ(RotationKernel::bestFor(asymmetricPicture(240, 240)),
        RotationKernel::supports(RotationKernel::Kind::Avx2) ? RotationKernel::Kind::Avx2
                                                             : RotationKernel::Kind::Scalar);
}

// Frame after frame, each at an angle 0.05 on from the last as a 32-bit float.
TEST(RotatingPicture, FramesFollowTheAngleFrameAfterFrame)
{
    const QImage source = asymmetricPicture(45, 29);
    RotatingPicture rotation(source, kWindow);
    for (int frame = 0; frame <= 3000; ++frame) {
        if (frame % 1000 == 0) {
            ASSERT_TRUE(rotation.computeRows());
            const float angle = testing::angleOfFrame(frame);
            expectSameFrame(rotation.frame(), testing::rotateStraightforward(source, angle), angle);
        }
        rotation.nextFrame();
    }
}

// Computed at once into pixels of its own, as the window does onto its drawing layer.
TEST(RotatingPicture, AFrameComputedAtOnceIntoGivenPixelsIsTheFormulas)
{
    const QImage source = asymmetricPicture(45, 29);
    RotatingPicture rotation(source, kWindow);
    QImage pixels(rotation.frameSize(), QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 97 == 0) {
            pixels.fill(Qt::transparent);
            rotation.computeFrame(pixels);
            const float angle = testing::angleOfFrame(frame);
            expectSameFrame(pixels.convertToFormat(QImage::Format_RGB32),
                testing::rotateStraightforward(source, angle), angle);
            EXPECT_TRUE(rotation.frame().isNull());
        }
        rotation.nextFrame();
    }
}

TEST(RotatingPicture, ComputesAFrameInSlicesAndGoesOnWhereItStopped)
{
    const QImage source = asymmetricPicture(41, 41);
    RotatingPicture rotation(source, kWindow);
    rotation.nextFrame();
    int calls = 1;
    while (!rotation.computeRows(5))
        ++calls;
    EXPECT_EQ(calls, 9); // 41 rows, 5 at a time
    const float angle = testing::angleOfFrame(1);
    expectSameFrame(rotation.frame(), testing::rotateStraightforward(source, angle), angle);
}

// A picture larger than the window is drawn mostly off it; only what the window shows is kept.
TEST(RotatingPicture, KeepsOnlyThePartTheWindowShows)
{
    const QImage source = asymmetricPicture(1001, 1201);
    RotatingPicture rotation(source, kWindow);
    EXPECT_EQ(rotation.position(), QPoint(500, 600));
    EXPECT_TRUE(rotation.frameSize().isEmpty());

    RotatingPicture partly(asymmetricPicture(601, 81), kWindow);
    EXPECT_EQ(partly.frameSize(), QSize(446 - 300, 81));
}

} // namespace
} // namespace zodra
