/*
 * Provides UTF-8 character counting and cutting, a strict number reader and the fixed and
 * significant-digit writers. parseNumber accepts only
 * [blanks][sign]digits[.digits][e[sign]digits]; a float overflow or underflow in such a text is
 * resolved by its decimal order. All the writers go through fixedText, which uses to_chars and
 * removes the sign from a negative zero.
 */
#include "motion/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quivela {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so counting every other byte counts characters.
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first significant digit of digits[.digits][e[sign]digits]
// (mantissa and exponent given apart), held within +-10^12 so that no text can
// overflow it; a mantissa of zeros only gives the lowest order.
long long decimalOrder(std::string_view mantissa, std::size_t integerDigits, std::string_view exponent)
{
    // The order starts at the sentinel -10^12 and stays there for a mantissa with no nonzero
    // digit.
    constexpr long long kBound = 1000000000000LL;
    long long order = -kBound;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] != '0' && mantissa[i] != '.') {
            // The '.' sits at index integerDigits, so the fraction offset counts it: "123.4" gives
            // order 2, and "0.05" (5 at i=3) gives -(3-1) = -2.
            order = i < integerDigits ? static_cast<long long>(integerDigits - i) - 1
                                      : -static_cast<long long>(i - integerDigits);
            break;
        }
    }
    if (order == -kBound) {
        return order;
    }
    const bool exponentNegative = !exponent.empty() && exponent.front() == '-';
    long long power = 0;
    for (char c : exponent) {
        if (isDigit(c)) {
            // Sign characters are skipped, and the clamp keeps a long exponent from overflowing.
            power = std::min(kBound, power * 10 + (c - '0'));
        }
    }
    // For example, "5" with exponent "40" gives order 40, and "1.5" with exponent "-50" gives -50.
    return order + (exponentNegative ? -power : power);
}

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A negative value that rounds to zero reads as zero.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        // For example, -0.004 with 2 decimals becomes "-0.00" and then "0.00".
        text.erase(0, 1);
    }
    return text;
}

} // namespace

// This returns 0 when pos is at or past the end.
std::size_t digitRun(std::string_view text, std::size_t pos)
{
    std::size_t n = 0;
    while (pos + n < text.size() && isDigit(text[pos + n])) {
        ++n;
    }
    return n;
}

std::string_view withoutBlanks(std::string_view text)
{
    // An empty or all-blank text gives an empty view.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t charCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        if (!isContinuationByte(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

// The result ends before the byte that starts character maxChars + 1, so a multibyte character is
// never split.
std::string cutText(std::string_view text, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i]))) {
            if (chars == maxChars) {
                return std::string(text.substr(0, i));
            }
            ++chars;
        }
    }
    return std::string(text);
}

std::string formatNumber(double value) { return fixedText(value, 2); }

// For example, "0.5" becomes " ± 0.5"; ± counts as one character in the cut.
std::string errorText(std::string_view numberText)
{
    std::string text = " ± ";
    text += numberText;
    return cutText(text, kCellTextCapacity);
}

std::optional<float> parseNumber(std::string_view text)
{
    std::size_t pos = 0;
    // Only leading blanks are skipped; a trailing blank fails the end check below.
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t numberStart = pos;
    const std::size_t integerDigits = digitRun(text, pos);
    // A digit must come first, so ".5" is refused here and "5." below.
    if (integerDigits == 0) {
        return std::nullopt;
    }
    pos += integerDigits;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        fractionDigits = digitRun(text, pos + 1);
        if (fractionDigits == 0) {
            return std::nullopt;
        }
        pos += 1 + fractionDigits;
    }
    const std::size_t mantissaEnd = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            ++p;
        }
        const std::size_t exponentDigits = digitRun(text, p);
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        pos = p + exponentDigits;
    }
    // Any leftover character refuses the whole text.
    if (pos != text.size()) {
        return std::nullopt;
    }
    // from_chars takes no leading '+'; the sign is applied afterwards.
    const char* first = text.data() + numberStart;
    const char* last = text.data() + pos;
    float value = 0.0F;
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero, too large is refused: which of
        // the two is told by the power of ten of the first significant digit,
        // however many digits or zeros the text spells out.
        const std::string_view mantissa = text.substr(numberStart, mantissaEnd - numberStart);
        // Without an exponent mantissaEnd equals the size, and the min yields an empty exponent
        // instead of a substr past the end.
        const std::string_view exponent = text.substr(std::min(mantissaEnd + 1, text.size()));
        // An order of 0 or more means a magnitude of at least 1, which is too large; for example
        // "1e-60" reads as 0, while "1e40" is refused.
        if (decimalOrder(mantissa, integerDigits, exponent) >= 0) {
            return std::nullopt;
        }
        value = 0.0F;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // "-0" gives negative zero.
    return negative ? -value : value;
}

// NaN gives 0, and values beyond the float range clamp to the largest float of that sign; for
// example 1e39 becomes about 3.4e38.
float finiteFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        return 0.0F;
    }
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

std::string fixText(double value, int width, int decimals)
{
    // Negative decimals count as 0; width only pads blanks on the left and never cuts.
    std::string text = fixedText(value, decimals < 0 ? 0 : decimals);
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string significantText(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0) {
        return fixedText(value, 0);
    }
    // For 12.5 with 4 digits the magnitude is 1, so 2 decimals give "12.50", trimmed to "12.5";
    // 2.0 gives "2.000", trimmed to "2".
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // The clamp to 12 decimals makes a tiny value such as 1e-15 print as "0".
    std::string text = fixedText(value, std::clamp(digits - 1 - magnitude, 0, 12));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string lineLawText(std::string_view quantity, double intercept, double slope)
{
    // A negative slope is written with " - " and its absolute value: ("v", 1.5, -2) gives "v = 1.5
    // - 2·t".
    return std::string(quantity) + " = " + significantText(intercept, 4) + (slope < 0.0 ? " - " : " + ") +
           significantText(std::abs(slope), 4) + "·t";
}

// For example, (7, 3) gives "  7"; a longer text is not cut.
std::string intText(long long value, int width)
{
    std::string text = std::to_string(value);
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

} // namespace quivela
