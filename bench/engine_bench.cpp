// SPDX-License-Identifier: GPL-3.0-or-later
// The request a click on the enter picture runs, on the shipped data file, and the decoder
// under it. Run: build/bin/engine_bench --benchmark_repetitions=10
// --benchmark_report_aggregates_only

#include "engine/base64.h"
#include "engine/data_file.h"
#include "engine/horoscope_request.h"
#include "support/typed_date.h"
#include "tools/pane_lines.h"

#include <benchmark/benchmark.h>
#include <string>

namespace zodra {
namespace {

class SilentMainWindow : public MainWindow {
public:
    void showMessage(std::string_view) override { }
    void closeMainWindow() override { }
};

// Five passes into in-memory panes. The later a section stands in the file, the more of the
// file each pass decodes: 31 December asks for the last flower and the last day.
void BM_Request(benchmark::State& state, testing::TypedDate date)
{
    PaneSet results;
    SilentMainWindow mainWindow;
    for (auto _ : state) {
        HoroscopeRequest(ZODRA_DATA_FILE, date, results, mainWindow);
        benchmark::DoNotOptimize(results.panes);
    }
    if (results.timesShown == 0)
        state.SkipWithError("the request did not show its results");
}
BENCHMARK_CAPTURE(BM_Request, typical_15_08_1985, testing::TypedDate("15", "08", "1985"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Request, late_sections_31_12_2015, testing::TypedDate("31", "12", "2015"))
    ->Unit(benchmark::kMillisecond);

// A pass for a key the file lacks decodes every line.
void BM_ReadWholeFile(benchmark::State& state)
{
    for (auto _ : state) {
        PaneLines pane;
        ReadSection(ZODRA_DATA_FILE, "@none", pane);
        benchmark::DoNotOptimize(pane);
    }
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMicrosecond);

void BM_DecodeBase64(benchmark::State& state)
{
    std::string text;
    for (int i = 0; text.size() < static_cast<std::size_t>(state.range(0)); ++i)
        text += static_cast<char>(0xC0 + i % 64);
    const std::string encoded = encodeBase64(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeBase64(encoded));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_DecodeBase64)->Arg(96)->Arg(1 << 20);

} // namespace
} // namespace zodra
