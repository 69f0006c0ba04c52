// SPDX-License-Identifier: GPL-3.0-or-later
// The floor a rotation frame of the 240 x 240 wheel is measured against (bench/compare.sh):
// the same 57,600 pixels fetched through a table of source positions worked out beforehand,
// so that all that is left of a frame is, a pixel, a load of its source position, a load of
// that source pixel and a store.
// Run: build/bin/gather_floor --benchmark_repetitions=10 --benchmark_report_aggregates_only

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zodra {
namespace {

constexpr QRgb kBlack = 0xff000000;

// The picture's pixels with one black pixel after them. Every destination pixel whose source
// falls outside the picture points at that one, so the gather has no test in it.
struct GatherTable {
    std::vector<QRgb> source;
    std::vector<std::uint32_t> index;
};

// A plain double-precision turn about the centre, as the wheel turns: which source pixel each
// destination pixel shows. Which pixels they are hardly matters to the gather; that they are
// spread as a rotation spreads them, across rows of the source, does.
GatherTable turned(const QImage& picture, double angle)
{
    const QImage wheel = picture.convertToFormat(QImage::Format_RGB32);
    const int width = wheel.width();
    const int height = wheel.height();
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    GatherTable table;
    table.source.reserve(count + 1);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(wheel.constScanLine(y));
        table.source.insert(table.source.end(), line, line + width);
    }
    const auto outside = static_cast<std::uint32_t>(table.source.size());
    table.source.push_back(kBlack);

    const double cx = width / 2;
    const double cy = height / 2;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    table.index.reserve(count);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const double dx = j - cx;
            const double dy = i - cy;
            const long sx = std::lround(cx + dx * cosA - dy * sinA);
            const long sy = std::lround(cy + dx * sinA + dy * cosA);
            const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
            table.index.push_back(inside ? static_cast<std::uint32_t>(sy * width + sx) : outside);
        }
    }
    return table;
}

void BM_GatherFloor(benchmark::State& state)
{
    const QImage wheel(QStringLiteral(ZODRA_WHEEL));
    if (wheel.isNull()) {
        state.SkipWithError("the wheel " ZODRA_WHEEL " does not load");
        return;
    }
    // About the angle the rotation bench measures at, after 700 frames.
    const GatherTable table = turned(wheel, 35.0);
    QImage frame(wheel.size(), QImage::Format_RGB32);
    // Rows of 32-bit pixels need no padding: the frame is one run of pixels, as the table is.
    auto* destination = reinterpret_cast<QRgb*>(frame.bits());
    const QRgb* source = table.source.data();
    const std::uint32_t* index = table.index.data();
    const std::size_t count = table.index.size();
    for (auto _ : state) {
        for (std::size_t k = 0; k < count; ++k)
            destination[k] = source[index[k]];
        benchmark::DoNotOptimize(destination);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GatherFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zodra
