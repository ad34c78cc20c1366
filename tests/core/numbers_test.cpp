/*
 * Checks the text helpers for numbers. formatNumber always shows two decimals, rounds exact ties
 * to even and never shows "-0.00". charCount and cutText count characters, not bytes, and
 * errorText builds on them. parseNumber accepts only a strict grammar and judges the float range
 * by a number's value. fixText, intText and significantText handle padding and significant digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <optional>
#include <string>

#include "motion/numbers.h"

namespace quivela {
namespace {

struct FormatCase {
    double value;
    const char* text;
};

// gtest calls this overload to name a parameter in failure messages, so a failing case shows its
// value instead of the struct's raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, TwoDecimals)
{
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

// Both marked ties can be written exactly in binary, so they really are halfway. 0.125 keeps the
// even 2, and 0.375 rounds up to the even 8. The value -0.001 rounds to zero and must lose its
// sign.
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTest,
                         ::testing::Values(FormatCase{0.0, "0.00"}, FormatCase{2.5, "2.50"},
                                           FormatCase{-1.5, "-1.50"}, FormatCase{1234.567, "1234.57"},
                                           FormatCase{0.125, "0.12"},    // exact tie goes to even
                                           FormatCase{0.375, "0.38"},    // exact tie goes to even
                                           FormatCase{-0.001, "0.00"},   // no "-0.00"
                                           FormatCase{-0.0, "0.00"},
                                           FormatCase{98.0, "98.00"},
                                           FormatCase{1e7, "10000000.00"}));

TEST(CutTextTest, CountsCharactersNotBytes)
{
    // In UTF-8 the ± takes two bytes, so the string is 10 bytes but 9 characters.
    EXPECT_EQ(charCount(" ± 1234.5"), 9U);
    EXPECT_EQ(cutText("1234567.89", 9), "1234567.8");
    // Each accented letter is two bytes, so cutting at 3 bytes would split the second letter.
    EXPECT_EQ(cutText("àèìòùé", 3), "àèì");
    EXPECT_EQ(cutText("abc", 9), "abc");
    // A limit above the length returns the text whole, and a limit of zero returns an empty
    // string.
    EXPECT_EQ(cutText("abc", 0), "");
}

TEST(ErrorTextTest, PrefixAndCutToNine)
{
    // formatNumber gives "1234.57". The prefix " ± " makes it 10 characters, and cutting to nine
    // drops the final 7.
    EXPECT_EQ(errorText(formatNumber(1234.567)), " ± 1234.5");
    // The double overload formats its value with two decimals first. The string overload keeps the
    // text as written.
    EXPECT_EQ(errorText(0.5), " ± 0.50");
    EXPECT_EQ(errorText("0.5"), " ± 0.5");
    // Empty text still gets the prefix.
    EXPECT_EQ(errorText(""), " ± ");
}

struct ParseCase {
    const char* text;
    std::optional<float> value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, AcceptsOnlyTheGrammar)
{
    const auto parsed = parseNumber(GetParam().text);
    // An ASSERT is used so that a case where only one side has a value stops before either
    // optional is dereferenced.
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << '"' << GetParam().text << '"';
    if (parsed) {
        EXPECT_EQ(*parsed, *GetParam().value) << GetParam().text;
    }
}

// The accepted cases show leading spaces, an explicit sign, an exponent with a sign, and underflow
// rounding to zero. The refused cases show trailing or tab whitespace, a comma, a point with no
// digit on one side, hex, inf and nan. Values beyond the float maximum of about 3.4e38 are refused
// too: a 37-digit integer fits, but a 40-digit one does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(ParseCase{"  2.5", 2.5F}, ParseCase{"-1e2", -100.0F}, ParseCase{"+3", 3.0F},
                      ParseCase{"0.05", 0.05F}, ParseCase{"1E+2", 100.0F}, ParseCase{"2.0000000", 2.0F},
                      ParseCase{"1e-60", 0.0F}, ParseCase{"1e-999", 0.0F},
                      ParseCase{"1234567890123456789012345678901234567", 1234567890123456789012345678901234567.0F},
                      ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"2,5", std::nullopt},
                      ParseCase{"2.5 ", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{".5", std::nullopt}, ParseCase{"5.", std::nullopt},
                      ParseCase{"1e", std::nullopt}, ParseCase{"--1", std::nullopt},
                      ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
                      ParseCase{"0x10", std::nullopt}, ParseCase{"1e39", std::nullopt},
                      ParseCase{"1e999", std::nullopt}, ParseCase{"-1e39", std::nullopt},
                      ParseCase{"1234567890123456789012345678901234567890", std::nullopt},
                      ParseCase{"²", std::nullopt}, ParseCase{"\t1", std::nullopt}));

// Whether a number out of the float range is too large (refused) or too small
// (zero) depends on its value, not on how it is spelled: a '-' in the exponent
// of a huge mantissa does not make it small.
TEST(ParseNumberTest, OutOfRangeIsJudgedByTheValueHoweverItIsWritten)
{
    // A 1 followed by these 400 zeros is 1e400 before its exponent applies. So "e-5" gives 1e395,
    // "e-400" gives exactly 1 and "e-450" gives 1e-50.
    const std::string zeros(400, '0');
    const std::pair<std::string, std::optional<float>> cases[] = {
        {"1" + zeros + "e-5", std::nullopt},               // 1e395
        {"-1" + zeros + "e-5", std::nullopt},              // -1e395
        {"1" + zeros + "e-361", std::nullopt},             // 1e39
        {"1" + zeros + "e-400", 1.0F},                     // 1, written long
        {"1" + zeros + "e-450", 0.0F},                     // 1e-50
        {"0." + zeros + "1e+5", 0.0F},                     // 1e-396
        {"0." + zeros + "1e+440", std::nullopt},           // 1e39
        {"0.0000000001e49", std::nullopt},                 // 1e39
        {"1e99999999999999999999999999", std::nullopt},
        {"1e-99999999999999999999999999", 0.0F},
        {"0e99999999999999999999999999", 0.0F},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = parseNumber(text);
        // The inputs run to hundreds of characters, so the message shows the first 40 and then the
        // full length.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text.substr(0, 40) << "... " << text.size();
        if (parsed) {
            EXPECT_EQ(*parsed, *expected) << text.substr(0, 40);
        }
    }
}

TEST(ParseNumberTest, NegativeZeroIsZero)
{
    // A minus sign on zero is accepted and the parse yields a value equal to zero.
    const auto parsed = parseNumber("-0");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, 0.0F);
}

TEST(FixTextTest, PaddingAndRounding)
{
    // A width larger than the text pads on the left with spaces. A smaller width leaves the text
    // whole, even when it is much longer.
    EXPECT_EQ(fixText(4.5, 6, 2), "  4.50");
    EXPECT_EQ(fixText(4.5, 2, 2), "4.50");
    // The value 12.5 is an exact tie, so it keeps the even 12.
    EXPECT_EQ(fixText(12.5, 2, 0), "12");   // tie to even
    EXPECT_EQ(fixText(-0.3333, 2, 3), "-0.333");
    EXPECT_EQ(fixText(123456.0, 2, 1), "123456.0"); // never cut
    EXPECT_EQ(intText(3, 3), "  3");
    EXPECT_EQ(intText(1234, 3), "1234");
}

TEST(SignificantTextTest, DigitsWithoutTrailingZeros)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2"},          {0.5, "0.5"},           {0.123456, "0.1235"}, {-3.33333, "-3.333"},
        {12345.6, "12346"},  {9.99996, "10"},        {0.0001, "0.0001"},   {-0.00001, "-0.00001"},
        {1e-30, "0"},        {-1e-30, "0"},          {0.0, "0"},           {1234.5, "1234"} /* tie to even */,
    };
    // Each value is rounded to four significant digits with trailing zeros dropped. 9.99996
    // becomes 10.00 and prints "10". The cases show ±1e-30 collapsing to an unsigned "0", while
    // -0.00001 keeps its digits.
    for (const auto& c : cases) {
        EXPECT_EQ(significantText(c.value, 4), c.text) << c.value;
    }
}

} // namespace
} // namespace quivela
