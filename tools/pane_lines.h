// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_request.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zodra {

// The results window of the command-line reader: panes in memory, which it prints. The tests,
// the fuzzer and the benchmarks read the engine into them too.

// A pane that keeps its lines in memory: the command-line reader prints them, tests compare them.
class PaneLines : public ResultPane {
public:
    void clear() override { lines.clear(); }
    void appendLine(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

// Five in-memory panes; showing them only counts, as nothing waits for a person to close them.
class PaneSet : public ResultsWindow {
public:
    ResultPane& pane(HoroscopeSystem system) override { return panes[indexOf(system)]; }
    void showModal(const BirthDate&) override { ++timesShown; }

    std::array<PaneLines, kSystemCount> panes;
    int timesShown = 0;
};

} // namespace zodra
