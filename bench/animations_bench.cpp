// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' animations: a rotation frame of the shipped 240 x 240 wheel, by each kernel and
// by the straightforward per-pixel evaluation, a tick of each window's title flicker, and of
// the marquee.
// Run: build/bin/animations_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only

#include "Unit2/animations.h"
#include "UnitForm1/animations.h"
#include "UnitForm1/rotating_picture.h"
#include "UnitForm1/rotation_kernel.h"
#include "common/drawing_layer.h"
#include "common/random_color.h"
#include "support/rotation_reference.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace zodra {
namespace {

constexpr QSize kWindow { 446, 567 };

const QImage& wheel()
{
    static const QImage picture(QStringLiteral(ZODRA_WHEEL));
    return picture;
}

// Frames at angles a person would see after a minute or so of turning, computed by the kernel
// given, with the margin the viewer gives it.
void rotationFrames(benchmark::State& state, RotationKernel::Kind kind)
{
    if (!RotationKernel::supports(kind)) {
        state.SkipWithError("this processor lacks the kernel's instructions");
        return;
    }
    RotationKernel kernel(wheel(), wheel().size(), kind);
    QImage frame(wheel().size(), QImage::Format_RGB32);
    float angle = 35.0f;
    long long exact = 0;
    for (auto _ : state) {
        kernel.startFrame(angle, kernel.safeMargin(angle));
        kernel.fetchSource();
        for (int i = 0; i < frame.height(); ++i)
            exact += kernel.computeRow(i, reinterpret_cast<QRgb*>(frame.scanLine(i)));
        benchmark::DoNotOptimize(frame.constBits());
        angle = static_cast<float>(static_cast<long double>(angle) + 0.05L);
    }
    state.counters["exact_per_frame"]
        = benchmark::Counter(static_cast<double>(exact) / static_cast<double>(state.iterations()));
}

// The kernel the viewer picks on this processor.
void BM_RotationFrame(benchmark::State& state)
{
    rotationFrames(state, RotationKernel::bestFor(wheel()));
}
BENCHMARK(BM_RotationFrame)->Unit(benchmark::kMillisecond);

// One pixel at a time, as on a processor without AVX2.
void BM_RotationFrameScalar(benchmark::State& state)
{
    rotationFrames(state, RotationKernel::Kind::Scalar);
}
BENCHMARK(BM_RotationFrameScalar)->Unit(benchmark::kMillisecond);

// Frames as the viewer computes them: straight into the layer's pixels, one every 80 ms, the
// processor idle in between, which loses much of what a frame reads from the caches.
void BM_RotationFrameAfterPause(benchmark::State& state)
{
    RotatingPicture rotation(wheel(), kWindow);
    for (int frame = 0; frame < 700; ++frame) // an angle near 35, as above
        rotation.nextFrame();
    QImage pixels(rotation.frameSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        state.ResumeTiming();
        rotation.computeFrame(pixels);
        benchmark::DoNotOptimize(pixels.constBits());
        rotation.nextFrame();
    }
}
BENCHMARK(BM_RotationFrameAfterPause)->Unit(benchmark::kMillisecond)->Iterations(40);

// From the picture to a rotation ready for its first frame: what stands between the window's
// first showing and its first paint of the wheel.
void BM_RotationStart(benchmark::State& state)
{
    const QImage picture = wheel();
    for (auto _ : state) {
        RotatingPicture rotation(picture, kWindow);
        benchmark::DoNotOptimize(rotation.frame().constBits());
    }
}
BENCHMARK(BM_RotationStart)->Unit(benchmark::kMillisecond);

void BM_RotationFrameStraightforward(benchmark::State& state)
{
    float angle = 35.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(testing::rotateStraightforward(wheel(), angle).constBits());
        angle = static_cast<float>(static_cast<long double>(angle) + 0.05L);
    }
}
BENCHMARK(BM_RotationFrameStraightforward)->Unit(benchmark::kMillisecond);

void BM_Form1FlickerTick(benchmark::State& state)
{
    QWidget window;
    window.resize(kWindow);
    DrawingLayer layer(&window, window.size());
    RandomGenerator random;
    TitleFlicker flicker(layer, random);
    flicker.tick(); // the font is worked out on first use
    for (auto _ : state)
        flicker.tick();
}
BENCHMARK(BM_Form1FlickerTick)->Unit(benchmark::kMicrosecond);

void BM_MarqueeTick(benchmark::State& state)
{
    QWidget window;
    window.resize(kWindow);
    DrawingLayer layer(&window, window.size());
    Marquee marquee(layer);
    marquee.tick();
    for (auto _ : state)
        marquee.tick();
}
BENCHMARK(BM_MarqueeTick)->Unit(benchmark::kMicrosecond);

void BM_Form2FlickerTick(benchmark::State& state)
{
    QWidget window;
    window.resize(821, 709);
    DrawingLayer layer(&window, window.size());
    RandomGenerator random;
    ResultsFlicker flicker(layer, random);
    flicker.tick();
    for (auto _ : state)
        flicker.tick();
}
BENCHMARK(BM_Form2FlickerTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
