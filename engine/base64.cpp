// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zodra {

namespace {

// Converts between bytes and Base64 text, four characters to three bytes. Both directions rest on
// one alphabet string: the encoder indexes it, the decoder uses a reverse table built from it at
// compile time. Nothing is kept between calls.
constexpr std::string_view kAlphabet
    = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries start at 0, so "=" reads the same as "A"; the decoder has to test for "=" itself.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values {};
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

std::uint32_t valueOf(char c)
{
    // Where char is signed, a byte above 127 would otherwise give a negative index.
    return kValues[static_cast<unsigned char>(c)];
}

} // namespace

DecodeError::DecodeError()
    : std::runtime_error("Uneven size in DecodeToStream.")
{
}

std::string decodeBase64(std::string_view encoded)
{
    if (encoded.size() % 4 != 0)
        throw DecodeError();

    std::string bytes;
    bytes.reserve(encoded.size() / 4 * 3);
    for (std::size_t i = 0; i < encoded.size(); i += 4) {
        const char* group = encoded.data() + i;
        // "TWFu" gives 19, 22, 5 and 46, together 0x4D616E, the bytes of "Man".
        const std::uint32_t bits = valueOf(group[0]) << 18 | valueOf(group[1]) << 12
            | valueOf(group[2]) << 6 | valueOf(group[3]);
        bytes.push_back(static_cast<char>(bits >> 16));
        if (group[2] == '=')
            continue;
        bytes.push_back(static_cast<char>(bits >> 8));
        if (group[3] == '=')
            continue;
        bytes.push_back(static_cast<char>(bits));
    }
    return bytes;
}

std::string encodeBase64(std::string_view bytes)
{
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Absent bytes count as zero to keep the shifts the same: "M" becomes 0x4D0000,
            // indices 19 and 16, hence "TQ==".
            const auto byte = k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u;
            bits = bits << 8 | byte;
        }
        encoded.push_back(kAlphabet[bits >> 18 & 63]);
        encoded.push_back(kAlphabet[bits >> 12 & 63]);
        encoded.push_back(count > 1 ? kAlphabet[bits >> 6 & 63] : '=');
        encoded.push_back(count > 2 ? kAlphabet[bits & 63] : '=');
    }
    return encoded;
}

} // namespace zodra
