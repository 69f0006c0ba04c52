// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zodra {

// A data-file line that cannot be decoded. The text is the one the user sees in the error box.
class DecodeError : public std::runtime_error {
public:
    DecodeError();
};

// Decodes one Base64 line (RFC 2045 alphabet, "=" as fill). The length must be a multiple of 4.
// Every group of four is judged on its own, so padded groups may stand before the last one:
// "=" third yields one byte, "=" fourth two, otherwise three. Characters outside the alphabet
// count as zero bits; no error is reported for them.
std::string decodeBase64(std::string_view encoded);

std::string encodeBase64(std::string_view bytes);

} // namespace zodra
