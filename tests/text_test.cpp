// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zodra {
namespace {

// Checks the text helpers that trim blanks and search lists whose tokens are separated by an
// asterisk. Trimming is tried first on the codes it must remove and then on bytes it must keep;
// the list tests look in "01*02*10" for whole tokens and for their positions.
TEST(Trim, RemovesEveryCodeFromZeroToThirtyTwoAtBothEnds)
{
    std::string blanks;
    for (char c = 0; c <= 32; ++c)
        blanks += c;
    EXPECT_EQ(trim(blanks + "a b" + blanks), "a b");
    EXPECT_EQ(trim(blanks), "");
}

// Such bytes are negative where char is signed, so a plain signed comparison with 32 would trim
// them away.
TEST(Trim, KeepsCyrillicAndNonBreakingSpaceBytes)
{
    // 0xA0 is the no-break space of Windows-1251, 0xC0 its "А": both are above 32.
    EXPECT_EQ(trim("\xA0\xC0\xA0"), "\xA0\xC0\xA0");
}

struct TokenCase {
    const char* name;
    friend void PrintTo(const TokenCase& value, std::ostream* out) { *out << value.name; }
    const char* text;
    bool matches;
};

class TokenList : public ::testing::TestWithParam<TokenCase> { };

// "1" occurs inside both "01" and "10" and still must not match.
TEST_P(TokenList, MatchesWholeTokensOnly)
{
    EXPECT_EQ(listHasToken("01*02*10", GetParam().text), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenList,
    ::testing::Values(TokenCase { "first", "01", true }, TokenCase { "last", "10", true },
        TokenCase { "middle", "02", true }, TokenCase { "part_of_a_token", "1", false },
        TokenCase { "token_with_separator", "01*", false },
        TokenCase { "two_tokens", "01*02", false }, TokenCase { "separator", "*", false },
        TokenCase { "empty", "", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TokenIndex, CountsFromZero)
{
    EXPECT_EQ(tokenIndex("01*02*10", "01"), 0u);
    EXPECT_EQ(tokenIndex("01*02*10", "10"), 2u);
    EXPECT_FALSE(tokenIndex("01*02*10", "11"));
}

} // namespace
} // namespace zodra
