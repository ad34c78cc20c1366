#pragma once
// The only number formatting and parsing of the program: "." is the decimal
// point whatever the locale, and capacities count characters, not bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quivela {

// Length of the run of ASCII digits of `text` that starts at `pos`.
std::size_t digitRun(std::string_view text, std::size_t pos);

// The text without the blanks before and after it.
std::string_view withoutBlanks(std::string_view text);

// Number of characters (UTF-8 code points) of a text.
std::size_t charCount(std::string_view text);

// The first `maxChars` characters of a text; never splits a character.
std::string cutText(std::string_view text, std::size_t maxChars);

// Fixed-point text with two decimals: 2.5 -> "2.50", -1.5 -> "-1.50".
// Rounds the exact binary value to nearest (an exact tie goes to even); a value
// that rounds to zero is written "0.00", never "-0.00".
std::string formatNumber(double value);

// " ± " followed by a number text, the whole cut to 9 characters.
std::string errorText(std::string_view numberText);
inline std::string errorText(double error) { return errorText(formatNumber(error)); }

// Text to 32-bit float. Leading blanks are skipped; then an optional sign,
// digits, an optional "." with digits, an optional exponent; nothing may
// follow. A value that does not fit a finite 32-bit float is refused too.
std::optional<float> parseNumber(std::string_view text);

// A double stored as a 32-bit float held to the finite range (NaN reads as
// 0), so no infinity enters the record however large the inputs.
float finiteFloat(double value);

// Fix(x, w, d): x rounded to d decimals, padded on the left to w characters.
std::string fixText(double value, int width, int decimals);

// `value` rounded to `digits` significant digits (but never into its integer
// part, and to at most 12 decimals), without trailing zeros: 2 gives "2",
// 0.123456 gives "0.1235", 12345.6 gives "12346" with 4 digits.
std::string significantText(double value, int digits);

// The law of a straight line against time with significantText's four
// digits: "s = 1.5 + 2·t", "v = 3 - 0.25·t".
std::string lineLawText(std::string_view quantity, double intercept, double slope);

// Int(i, w): decimal digits right-aligned in at least w characters.
std::string intText(long long value, int width);

// Capacities of the record's texts, in characters.
inline constexpr std::size_t kCellTextCapacity = 9;
inline constexpr std::size_t kFitTextCapacity = 6;
inline constexpr std::size_t kUnitCapacity = 7;
inline constexpr std::size_t kMessageLineCapacity = 40;
inline constexpr std::size_t kMemoryListCapacity = 10;

} // namespace quivela
