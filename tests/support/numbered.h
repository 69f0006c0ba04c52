// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zodra::testing {

// A text followed by a number, such as a section key ("@Z", 7 gives "@Z7"). Built by appending:
// GCC 12 at -O3 takes "@Z" + std::to_string(7) for an overlapping copy and stops the build.
inline std::string numbered(std::string_view prefix, int number)
{
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// A day or month as typed into its field: two digits.
inline std::string twoDigits(int number)
{
    return numbered(number < 10 ? "0" : "", number);
}

} // namespace zodra::testing
