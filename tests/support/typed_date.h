// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_request.h"

#include <string>
#include <utility>

namespace zodra::testing {

// Date fields holding fixed texts, as if typed: how the tests and the benchmarks hand a date to
// the request without a window.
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

} // namespace zodra::testing
