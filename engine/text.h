// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zodra {

// Removes leading and trailing characters with codes 0 to 32, as the program does with every
// field text and every data-file line. Works on single-byte text, so Cyrillic bytes are kept.
std::string_view trim(std::string_view text);

// Lists are tokens joined by "*", such as "01*02*03". A text matches a list only when it equals
// one of its tokens as a whole.
bool listHasToken(std::string_view list, std::string_view text);

// Zero-based position of the token equal to the text, if there is one.
std::optional<std::size_t> tokenIndex(std::string_view list, std::string_view text);

} // namespace zodra
