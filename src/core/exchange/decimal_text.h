#pragma once
// Numbers of other programs' files kept as decimal digits, so that a change of
// unit (a power of ten) and a shift of times are exact, and the text a grid
// cell receives loses nothing it does not have to.
#include <optional>
#include <string>
#include <string_view>

namespace quivela::exchange {

// digits x 10^exponent. The digits are kept as written, trailing zeros
// included ("0.250" keeps three decimals); no leading zeros. Zero is the one
// digit "0", without a sign.
struct DecimalNumber {
    bool negative = false;
    std::string digits = "0";
    int exponent = 0;

    bool isZero() const { return digits == "0"; }
    // The value times 10^power (a change between m, cm, mm or s, ms).
    DecimalNumber shifted(int power) const;
};

// A cell read as a number with the file's decimal mark ('.' or ','): an
// optional sign ("-", "+" or the minus sign U+2212), digits with at most one
// decimal mark (".5" and "5." too), an optional exponent. Nothing else.
std::optional<DecimalNumber> readDecimal(std::string_view cell, char decimalMark);

// a - b, exact; nothing when the two lie too many orders of magnitude apart to
// be written out (far beyond what a 32-bit float holds).
std::optional<DecimalNumber> subtract(const DecimalNumber& a, const DecimalNumber& b);

// The 32-bit float the confirmation reads from the number's text; nothing when
// the number is beyond any float.
std::optional<float> floatValue(const DecimalNumber& number);

// "-12.50", "0.0015", "1200": the digits as they stand, with a "." point.
std::string plainText(const DecimalNumber& number);
// "1.250e-3": one digit before the point, then every other digit.
std::string exponentText(const DecimalNumber& number);

// How faithfully a cell text holds its number.
enum class Fidelity {
    exact,     // every written digit (at most trailing zeros dropped)
    sameFloat, // digits beyond what a 32-bit float keeps were dropped: the number stored is the same
    rounded,   // no text of the capacity reads back to the same float: rounded to fit
};

struct CellText {
    std::string text;
    Fidelity fidelity = Fidelity::exact;
};

// The text, at most `capacity` characters, that a grid cell receives for a
// number, in this order of preference: all digits as written (plain, then
// with an exponent), the same without trailing zeros, the shortest text that
// reads back to the same 32-bit float, and last the number rounded to fit.
CellText cellText(const DecimalNumber& number, std::size_t capacity);

} // namespace quivela::exchange
