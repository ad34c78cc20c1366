/*
 * Checks the exact decimal reader and the text that a grid cell receives from it. Each cell case
 * reads a cell with its file's decimal mark and moves the point by a power of ten for a change of
 * unit. It then expects the text, the fidelity tag, a length within kCellTextCapacity, and a text
 * that parseNumber can read back. Further tests list inputs that readDecimal refuses and check
 * that subtract works on decimal digits rather than binary.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "exchange/decimal_text.h"
#include "motion/numbers.h"

namespace quivela::exchange {
namespace {

struct CellCase {
    const char* name;
    const char* cell;
    char mark;
    int shift; // powers of ten, as a change of unit
    const char* text;
    Fidelity fidelity;
};

// gtest calls this to print a failing case, so only its name is shown instead of the raw bytes of
// the struct.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellTextTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTextTest, GivesTheTextAGridCellReceives)
{
    const CellCase& c = GetParam();
    // readDecimal gives an empty result for refused text, so the ASSERT stops the test before that
    // result is dereferenced.
    const auto number = readDecimal(c.cell, c.mark);
    ASSERT_TRUE(number);
    // Worked case: "0.250" shifted by 2 becomes 25.0. The point moves two places and leaves one of
    // the three written decimals, which is why the text is "25.0" and not "25".
    const CellText got = cellText(number->shifted(c.shift), kCellTextCapacity);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.fidelity, c.fidelity);
    EXPECT_LE(charCount(got.text), kCellTextCapacity);
    EXPECT_TRUE(parseNumber(got.text)) << "the confirmation must read " << got.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTextTest,
    ::testing::Values(
        CellCase{"MetresToCentimetresKeepTheDecimalsWritten", "0.250", '.', 2, "25.0", Fidelity::exact},
        CellCase{"MillimetresToCentimetres", "12.5", '.', -1, "1.25", Fidelity::exact},
        CellCase{"MillisecondsToSeconds", "40", '.', -3, "0.040", Fidelity::exact},
        CellCase{"DecimalCommaBecomesAPoint", "0,25", ',', 0, "0.25", Fidelity::exact},
        CellCase{"ExponentWrittenOut", "1.5E-3", '.', 0, "0.0015", Fidelity::exact},
        CellCase{"SignsAndBareMarks", "+.5", '.', 0, "0.5", Fidelity::exact},
        CellCase{"TrailingZerosKeptWhenTheyFit", "0.020000", '.', 0, "0.020000", Fidelity::exact},
        CellCase{"TrailingZerosDroppedToFit", "1.500000000", '.', 0, "1.5", Fidelity::exact},
        CellCase{"SmallNumberWithExponent", "0.000000125", '.', 0, "1.25e-7", Fidelity::exact},
        CellCase{"DigitsBeyondAFloatDropped", "123.456789", '.', 2, "12345.679", Fidelity::sameFloat},
        CellCase{"NegativeSensorReading", "-0.0123456789", '.', 2, "-1.234568", Fidelity::rounded},
        CellCase{"RoundedOnlyWhenNothingElseFits", "-1234567.891", '.', 2, "-1.2346e8", Fidelity::rounded},
        CellCase{"ZeroWithDecimals", "0.000", '.', 2, "0.0", Fidelity::exact}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReadDecimal, RefusesWhatIsNotOneNumberInTheFileMark)
{
    // Each of these is refused with the point as mark: empty text, a bare sign or point, an
    // exponent without digits, two points, a hex form, digit grouping, a comma, infinity and a
    // trailing unit.
    for (const char* cell : {"", "-", ".", "e5", "1.2.3", "1e", "1e+", "abc", "0x10", "1 000", "1,5", "inf", "2.5 cm"}) {
        EXPECT_FALSE(readDecimal(cell, '.')) << cell;
    }
    // The mark is fixed for each call, so a point is not accepted when the file's mark is a comma.
    EXPECT_FALSE(readDecimal("1.5", ','));
    // A leading multibyte sign is accepted in place of '-', as the plainText result of -2.5 on the
    // next line shows.
    EXPECT_TRUE(readDecimal("\xE2\x88\x92" "2,5", ','));
    EXPECT_EQ(plainText(*readDecimal("\xE2\x88\x92" "2,5", ',')), "-2.5");
}

TEST(Subtract, IsExactInDecimal)
{
    const auto minus = [](const char* a, const char* b) { return plainText(*subtract(*readDecimal(a, '.'), *readDecimal(b, '.'))); };
    EXPECT_EQ(minus("4.00", "3.50"), "0.50");
    // The difference keeps the larger count of written decimals, so 3.5 minus 3.50 gives 0.00 and
    // not 0.0.
    EXPECT_EQ(minus("3.5", "3.50"), "0.00");
    EXPECT_EQ(minus("-1", "2"), "-3");
    EXPECT_EQ(minus("0.01", "1"), "-0.99");
    EXPECT_EQ(minus("12.34", "-0.66"), "13.00");
    EXPECT_EQ(minus("100.1", "100.0"), "0.1"); // not 0.09999999999999432 as in binary
    // A difference too wide to be held gives an empty result instead of a number.
    EXPECT_FALSE(subtract(*readDecimal("1e500", '.'), *readDecimal("1e-500", '.')));
}

} // namespace
} // namespace quivela::exchange
