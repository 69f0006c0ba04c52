// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_request.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zodra {

// In-memory stand-ins for the windows: the command-line reader, the tests and the benchmarks
// use them.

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

// Date fields holding fixed texts, as if typed.
class TypedDate : public DateFields {
public:
    TypedDate(std::string day, std::string month, std::string year)
        : m_day(std::move(day))
        , m_month(std::move(month))
        , m_year(std::move(year))
    {
    }
    std::string day() const override { return m_day; }
    std::string month() const override { return m_month; }
    std::string year() const override { return m_year; }

private:
    std::string m_day;
    std::string m_month;
    std::string m_year;
};

} // namespace zodra
