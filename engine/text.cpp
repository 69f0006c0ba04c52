// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text.h"

namespace zodra {

namespace {

bool isBlank(char c)
{
    // Without the cast, where char is signed, Cyrillic bytes such as 0xC0 would be negative and be
    // trimmed as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::size_t> tokenIndex(std::string_view list, std::string_view text)
{
    std::size_t index = 0;
    for (;;) {
        const std::size_t star = list.find('*');
        // With no star left, substr(0, npos) takes the whole rest, so the last token is compared
        // too: "03" in "01*02*03" gives 2.
        if (list.substr(0, star) == text)
            return index;
        if (star == std::string_view::npos)
            return std::nullopt;
        list.remove_prefix(star + 1);
        ++index;
    }
}

bool listHasToken(std::string_view list, std::string_view text)
{
    return tokenIndex(list, text).has_value();
}

} // namespace zodra
