// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base64.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zodra {
namespace {

// Checks the Base64 codec in both directions. A table of encoded and decoded pairs feeds one
// parameterised test, and separate tests cover uneven lengths, characters outside the alphabet and
// round trips through the encoder. No state passes between the tests.
struct DecodeCase {
    const char* name;
    friend void PrintTo(const DecodeCase& value, std::ostream* out) { *out << value.name; }
    const char* encoded;
    std::string decoded;
};

class Base64Decode : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(Base64Decode, DecodesEachGroupOnItsOwn)
{
    EXPECT_EQ(decodeBase64(GetParam().encoded), GetParam().decoded);
}

// Fill characters end a group, not the input: "QUI=QUJD" gives "AB" and then "ABC". In the group
// "QQ=A" the third character alone cuts the result to one byte.
INSTANTIATE_TEST_SUITE_P(Cases, Base64Decode,
    ::testing::Values(DecodeCase { "empty", "", "" }, DecodeCase { "one_byte", "QQ==", "A" },
        DecodeCase { "two_bytes", "QUI=", "AB" }, DecodeCase { "three_bytes", "QUJD", "ABC" },
        DecodeCase { "whole_alphabet", "+/+/", "\xfb\xff\xbf" },
        DecodeCase { "padded_groups_in_a_row", "QQ==QQ==", "AA" },
        DecodeCase { "padded_group_before_a_full_one", "QUI=QUJD", "ABABC" },
        DecodeCase { "third_fill_decides_regardless_of_fourth", "QUI=QQ=A", "ABA" },
        DecodeCase { "cyrillic_bytes", "wODs", "\xc0\xe0\xec" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Base64Decode, FailsWithTheDecodersTextWhenTheLengthIsNoMultipleOfFour)
{
    for (const char* encoded : { "Q", "QU", "QUJ", "QUJDR", "QUJDRA=" }) {
        SCOPED_TRACE(encoded);
        try {
            decodeBase64(encoded);
            ADD_FAILURE() << "no error";
        } catch (const DecodeError& error) {
            EXPECT_STREQ(error.what(), "Uneven size in DecodeToStream.");
        }
    }
}

TEST(Base64Decode, TakesCharactersOutsideTheAlphabetWithoutError)
{
    EXPECT_EQ(decodeBase64("!!!!").size(), 3u);
    EXPECT_EQ(decodeBase64("==AA").size(), 3u);
}

TEST(Base64Encode, RoundTripsEveryByteAtEveryPadding)
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    for (std::size_t length = 0; length <= 5; ++length) {
        // The slices end at byte 249, so the non-empty ones hold values above 127, and lengths 0
        // to 5 meet each kind of padding twice.
        const std::string part = bytes.substr(250 - length, length);
        EXPECT_EQ(decodeBase64(encodeBase64(part)), part) << "length " << length;
    }
    EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
    // A round trip would also pass if both directions shared a mistake, so one encoding is fixed
    // outright.
    EXPECT_EQ(encodeBase64("AB"), "QUI=");
}

} // namespace
} // namespace zodra
