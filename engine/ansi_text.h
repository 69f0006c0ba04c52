// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zodra {

// The program's own texts, like the data file, are Windows-1251 (Cyrillic) bytes; the windows
// and the command-line reader convert them for display with a library converter. So that the
// texts can be read in the source, they are written in UTF-8 and converted while compiling.
// Our texts need only ASCII and the Russian alphabet, which Windows-1251 lays out in order
// (А..я at 0xC0..0xFF, Ё and ё apart); any other character is a compile error.
template <std::size_t N> class AnsiText {
public:
    consteval AnsiText(const char (&utf8)[N])
    {
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {
                m_bytes[m_size++] = static_cast<char>(lead);
                ++i;
                continue;
            }
            if ((lead & 0xE0) != 0xC0 || i + 2 >= N)
                throw "AnsiText takes ASCII and Russian letters only";
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            const char32_t code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
            m_bytes[m_size++] = static_cast<char>(toWindows1251(code));
            i += 2;
        }
    }

    constexpr std::string_view view() const { return { m_bytes.data(), m_size }; }
    constexpr operator std::string_view() const { return view(); }

private:
    static consteval unsigned char toWindows1251(char32_t code)
    {
        if (code >= U'А' && code <= U'я')
            return static_cast<unsigned char>(0xC0 + (code - U'А'));
        if (code == U'Ё')
            return 0xA8;
        if (code == U'ё')
            return 0xB8;
        throw "AnsiText takes ASCII and Russian letters only";
    }

    std::array<char, N> m_bytes {};
    std::size_t m_size = 0;
};

} // namespace zodra
