// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ansi_text.h"
#include "engine/section_keys.h"

#include <string_view>

namespace zodra {

// The systems' names, as the results window titles its panes and the reader heads its output.
inline constexpr AnsiText kEuropeanTitle { "Европейский" };
inline constexpr AnsiText kChineseTitle { "Китайский" };
inline constexpr AnsiText kSlavicTitle { "Славянский" };
inline constexpr AnsiText kFloralTitle { "Цветочный" };
inline constexpr AnsiText kNumerologyTitle { "Нумерология" };

constexpr std::string_view systemTitle(HoroscopeSystem system)
{
    switch (system) {
    case HoroscopeSystem::European:
        return kEuropeanTitle;
    case HoroscopeSystem::Chinese:
        return kChineseTitle;
    case HoroscopeSystem::Slavic:
        return kSlavicTitle;
    case HoroscopeSystem::Floral:
        return kFloralTitle;
    case HoroscopeSystem::Numerology:
        break;
    }
    return kNumerologyTitle;
}

} // namespace zodra
