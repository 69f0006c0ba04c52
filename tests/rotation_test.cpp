#include "UnitForm1/rotating_picture.h"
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

// On a display scaled by 2 the picture is turned at twice its resolution, from a smooth
// enlargement, and the frame still covers the picture's own size at the same place.
TEST(RotatingPicture, OnAScaledDisplayTurnsTheEnlargedPicture)
{
    const QImage source = asymmetricPicture(37, 23);
    RotatingPicture rotation(source, kWindow, 2);
    EXPECT_EQ(rotation.position(), QPoint(18, 11));
    ASSERT_TRUE(rotation.computeRows());
    EXPECT_EQ(rotation.frame().deviceIndependentSize(), QSizeF(37, 23));
    expectSameFrame(rotation.frame(),
        source.scaled(74, 46, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0);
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

TEST(RotatingPicture, AngleGrowsByFiveHundredthsAsA32BitFloat)
{
    RotatingPicture rotation(asymmetricPicture(5, 5), kWindow);
    float expected = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        rotation.nextFrame();
        expected = static_cast<float>(static_cast<long double>(expected) + 0.05L);
    }
    EXPECT_EQ(rotation.angle(), expected);
    EXPECT_NE(rotation.angle(), 3000 * 0.05f);
}

// The exactness tests run once for each way of computing a row the processor has.
class RotationKernel : public ::testing::TestWithParam<RotatingPicture::Kernel> {
protected:
    void SetUp() override
    {
        if (!RotatingPicture::supports(GetParam()))
            GTEST_SKIP() << "this processor lacks the instructions of this kernel";
    }

    RotatingPicture rotationOf(const QImage& source) const
    {
        RotatingPicture rotation(source, kWindow);
        rotation.useKernel(GetParam());
        EXPECT_EQ(rotation.kernel(), GetParam());
        return rotation;
    }

    // Computes the frames up to the last one and compares those chosen with the straightforward
    // 80-bit computation, pixel by pixel.
    void expectFramesOfTheFormula(const QImage& source, int lastFrame, int firstFrames, int every)
    {
        RotatingPicture rotation = rotationOf(source);
        for (int frame = 0; frame <= lastFrame; ++frame) {
            if (frame < firstFrames || frame % every == 0) {
                ASSERT_TRUE(rotation.computeRows());
                expectSameFrame(rotation.frame(),
                    testing::rotateStraightforward(source, rotation.angle()), rotation.angle());
            }
            rotation.nextFrame();
        }
    }
};

// As large as the shipped wheel: the tables' rounding grows with the radius.
TEST_P(RotationKernel, FramesOfAWheelSizedPictureMatchThe80BitFormula)
{
    expectFramesOfTheFormula(asymmetricPicture(241, 239), 6000, 8, 997);
}

// Every pixel of many frames, early and after thousands of turns, against the formula itself.
TEST_P(RotationKernel, EveryPixelOfManyFramesMatchesThe80BitFormula)
{
    expectFramesOfTheFormula(asymmetricPicture(45, 29), 20000, 130, 1999);
}

// The values that lie near a rounding boundary are computed by the formula itself. They are
// rare, so here every value is sent that way, and the frames must still be the formula's.
TEST_P(RotationKernel, TheFormulasOwnPathGivesTheSameFrames)
{
    const QImage source = asymmetricPicture(37, 23);
    RotatingPicture rotation = rotationOf(source);
    rotation.widenMargin(0.5);
    for (int frame = 0; frame < 40; ++frame) {
        rotation.nextFrame();
        if (frame % 7 == 0) {
            ASSERT_TRUE(rotation.computeRows());
            expectSameFrame(rotation.frame(),
                testing::rotateStraightforward(source, rotation.angle()), rotation.angle());
        }
    }
    EXPECT_EQ(rotation.exactEvaluations(), 6LL * 37 * 23);
}

// With a margin of 0.05 about one pixel in five is sent to the formula, the rest estimated:
// neighbours taking different paths must each land in their own place. Every kernel must send
// the same pixels to the formula as the one-at-a-time loop.
TEST_P(RotationKernel, PixelsTakingEitherPathTogetherGiveTheFormulasFrames)
{
    const QImage source = asymmetricPicture(37, 23);
    RotatingPicture rotation = rotationOf(source);
    RotatingPicture scalar(source, kWindow);
    scalar.useKernel(RotatingPicture::Kernel::Scalar);
    for (RotatingPicture* each : { &rotation, &scalar }) {
        each->widenMargin(0.05);
        for (int frame = 0; frame < 5; ++frame)
            each->nextFrame();
        ASSERT_TRUE(each->computeRows());
    }
    expectSameFrame(rotation.frame(), testing::rotateStraightforward(source, rotation.angle()),
        rotation.angle());
    EXPECT_GT(rotation.exactEvaluations(), 0);
    EXPECT_LT(rotation.exactEvaluations(), 37 * 23);
    EXPECT_EQ(rotation.exactEvaluations(), scalar.exactEvaluations());
}

// The AVX2 kernel estimates in floats, some 10^-5 of a pixel off, and must hand every value
// that lies that near a rounding boundary to the one-at-a-time loop. Such values are rare, a
// pixel or two a frame, so many whole frames of a wheel-sized picture are compared with the loop,
// itself checked against the formula above.
TEST(RotationKernels, TheAvx2KernelGivesTheLoopsFramesFrameAfterFrame)
{
    if (!RotatingPicture::supports(RotatingPicture::Kernel::Avx2))
        GTEST_SKIP() << "this processor lacks AVX2";
    const QImage source = asymmetricPicture(241, 239);
    RotatingPicture avx2(source, kWindow);
    avx2.useKernel(RotatingPicture::Kernel::Avx2);
    RotatingPicture scalar(source, kWindow);
    scalar.useKernel(RotatingPicture::Kernel::Scalar);
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_TRUE(avx2.computeRows());
        ASSERT_TRUE(scalar.computeRows());
        expectSameFrame(avx2.frame(), scalar.frame(), avx2.angle());
        avx2.nextFrame();
        scalar.nextFrame();
    }
    EXPECT_EQ(avx2.exactEvaluations(), scalar.exactEvaluations());
}

// Part of a picture wider than the window: rows end at the window's edge, not the picture's.
TEST_P(RotationKernel, FramesCutAtTheWindowsEdgeMatchTheFormula)
{
    const QImage wide = asymmetricPicture(601, 81);
    RotatingPicture rotation = rotationOf(wide);
    for (int frame = 0; frame < 3; ++frame)
        rotation.nextFrame();
    ASSERT_TRUE(rotation.computeRows());
    expectSameFrame(rotation.frame(),
        testing::rotateStraightforward(wide, rotation.angle()).copy(0, 0, 146, 81),
        rotation.angle());
}

// Computed at once into pixels of its own, as the window does onto its drawing layer.
TEST_P(RotationKernel, AFrameComputedAtOnceIntoGivenPixelsIsTheFormulas)
{
    const QImage source = asymmetricPicture(45, 29);
    RotatingPicture rotation = rotationOf(source);
    QImage pixels(rotation.frameSize(), QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 97 == 0) {
            pixels.fill(Qt::transparent);
            rotation.computeFrame(pixels);
            expectSameFrame(pixels.convertToFormat(QImage::Format_RGB32),
                testing::rotateStraightforward(source, rotation.angle()), rotation.angle());
            EXPECT_TRUE(rotation.frame().isNull());
        }
        rotation.nextFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(, RotationKernel,
    ::testing::Values(RotatingPicture::Kernel::Scalar, RotatingPicture::Kernel::Avx2),
    [](const ::testing::TestParamInfo<RotatingPicture::Kernel>& info) {
        return info.param == RotatingPicture::Kernel::Scalar ? "Scalar" : "Avx2";
    });

TEST(RotatingPicture, ComputesAFrameInSlicesAndGoesOnWhereItStopped)
{
    const QImage source = asymmetricPicture(41, 41);
    RotatingPicture rotation(source, kWindow);
    rotation.nextFrame();
    int calls = 0;
    while (!rotation.computeRows(QDeadlineTimer(0)))
        ++calls;
    EXPECT_GE(calls, 1);
    expectSameFrame(rotation.frame(), testing::rotateStraightforward(source, rotation.angle()),
        rotation.angle());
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
