/*
 * Holds decimal numbers exactly, as a sign, a digit string and a power of ten, the value being the
 * digits times ten to the exponent. readDecimal parses a cell, and subtract works digit by digit
 * after aligning both numbers to the smaller exponent. cellText fits a number into a cell: the
 * exact number in plain then exponent form, then without trailing zeros, then the shortest digits
 * of its float, and last fewer rounded digits. Its result carries the fidelity that step kept.
 */
#include "exchange/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "motion/numbers.h"

namespace quivela::exchange {

namespace {

// Exponents beyond this are far outside any float; holding them keeps the
// arithmetic in range for any text.
constexpr int kLargestExponent = 100000;
// Digits written out by a subtraction; real data need a few dozen.
constexpr std::size_t kLongestAlignment = 400;

// Drops leading zeros; zero keeps one digit, no sign, and no positive exponent.
DecimalNumber normalised(DecimalNumber n)
{
    // A zero keeps a negative exponent, so "0.00" still prints with two decimals; a positive
    // exponent becomes 0 and the sign is dropped.
    const std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        n.digits.assign(1, '0');
        n.negative = false;
        n.exponent = std::min(n.exponent, 0);
    } else {
        n.digits.erase(0, first);
    }
    return n;
}

// Moves trailing zeros into the exponent: digits "1200" with exponent 0 become "12" with exponent
// 2.
DecimalNumber withoutTrailingZeros(DecimalNumber n)
{
    if (n.isZero()) {
        return {false, "0", 0};
    }
    const std::size_t last = n.digits.find_last_not_of('0');
    n.exponent += static_cast<int>(n.digits.size() - 1 - last);
    n.digits.erase(last + 1);
    return n;
}

std::size_t plainLength(const DecimalNumber& n)
{
    // The length plainText would produce, without building it: "12345" with exponent -2 gives 6
    // ("123.45"), "5" with exponent -3 gives 5 ("0.005").
    const std::size_t sign = n.negative ? 1 : 0;
    if (n.exponent >= 0) {
        return sign + n.digits.size() + static_cast<std::size_t>(n.exponent);
    }
    const auto decimals = static_cast<std::size_t>(-static_cast<long long>(n.exponent));
    return sign + (decimals < n.digits.size() ? n.digits.size() + 1 : decimals + 2);
}

// The text of `n` in the shorter-to-read form that fits, plain first.
std::optional<std::string> fitting(const DecimalNumber& n, std::size_t capacity)
{
    if (plainLength(n) <= capacity) {
        return plainText(n);
    }
    std::string e = exponentText(n);
    if (e.size() <= capacity) {
        return e;
    }
    return std::nullopt;
}

// Magnitude arithmetic on digit strings of equal length.
std::string addDigits(const std::string& a, const std::string& b)
{
    // One place wider for the final carry; normalised later drops a leading zero.
    std::string out(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        out[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    out[0] = static_cast<char>('0' + carry);
    return out;
}

// a - b with a >= b.
std::string subtractDigits(const std::string& a, const std::string& b)
{
    // The strings have equal width, so the caller's string comparison matches the numeric one and
    // no borrow remains at the end.
    std::string out(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        d += borrow * 10;
        out[i] = static_cast<char>('0' + d);
    }
    return out;
}

// The first `count` significant digits, rounded half up.
DecimalNumber roundedTo(const DecimalNumber& n, std::size_t count)
{
    // Moves the dropped digits into the exponent and carries upward: "12951" to 3 digits sees a 5,
    // so "129" becomes "130" with exponent 2; "999" to 2 digits becomes "100" with exponent 1, one
    // digit more than asked.
    if (n.digits.size() <= count) {
        return n;
    }
    DecimalNumber r = n;
    const bool up = n.digits[count] >= '5';
    r.exponent += static_cast<int>(n.digits.size() - count);
    r.digits.erase(count);
    if (up) {
        std::size_t i = r.digits.size();
        while (i > 0 && r.digits[i - 1] == '9') {
            r.digits[--i] = '0';
        }
        if (i == 0) {
            r.digits.insert(r.digits.begin(), '1');
        } else {
            ++r.digits[i - 1];
        }
    }
    return normalised(r);
}

// The fewest digits that read back to `value`.
DecimalNumber shortestDigits(float value)
{
    // std::to_chars without a precision writes the shortest digits that read back to the same
    // float, and readDecimal parses them with '.' as the mark.
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return *readDecimal(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), '.');
}

} // namespace

DecimalNumber DecimalNumber::shifted(int power) const
{
    DecimalNumber n = *this;
    // Clamped like readDecimal's exponents; a zero is renormalised so that a positive exponent
    // drops to 0.
    n.exponent = std::clamp(exponent + power, -kLargestExponent, kLargestExponent);
    return isZero() ? normalised(n) : n;
}

std::optional<DecimalNumber> readDecimal(std::string_view cell, char decimalMark)
{
    // Accepts an optional sign (kMinusSign, '-' or '+'), digits, an optional decimal mark with
    // digits, and an optional e or E exponent with at least one digit; anything left over rejects
    // the cell. Either digit run may be empty but not both, so ".5" and "5." are read and "." is
    // not. "1.25e3" gives digits "125" and exponent 3 - 2 = 1.
    static constexpr std::string_view kMinusSign = "\xE2\x88\x92";
    DecimalNumber n;
    n.digits.clear();
    std::size_t pos = 0;
    if (cell.substr(0, kMinusSign.size()) == kMinusSign) {
        n.negative = true;
        pos = kMinusSign.size();
    } else if (!cell.empty() && (cell[0] == '-' || cell[0] == '+')) {
        n.negative = cell[0] == '-';
        pos = 1;
    }
    const std::size_t whole = digitRun(cell, pos);
    n.digits.assign(cell.substr(pos, whole));
    pos += whole;
    std::size_t decimals = 0;
    if (pos < cell.size() && cell[pos] == decimalMark) {
        decimals = digitRun(cell, pos + 1);
        n.digits.append(cell.substr(pos + 1, decimals));
        pos += 1 + decimals;
    }
    if (n.digits.empty()) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (pos < cell.size() && (cell[pos] == 'e' || cell[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (p < cell.size() && (cell[p] == '+' || cell[p] == '-')) {
            negativeExponent = cell[p] == '-';
            ++p;
        }
        const std::size_t run = digitRun(cell, p);
        if (run == 0) {
            return std::nullopt;
        }
        // Saturates at kLargestExponent, so a long exponent cannot overflow.
        for (std::size_t i = p; i < p + run; ++i) {
            exponent = std::min<long long>(exponent * 10 + (cell[i] - '0'), kLargestExponent);
        }
        exponent = negativeExponent ? -exponent : exponent;
        pos = p + run;
    }
    if (pos != cell.size()) {
        return std::nullopt;
    }
    const long long scaled = exponent - static_cast<long long>(decimals);
    n.exponent = static_cast<int>(std::clamp<long long>(scaled, -kLargestExponent, kLargestExponent));
    return normalised(std::move(n));
}

std::optional<DecimalNumber> subtract(const DecimalNumber& a, const DecimalNumber& b)
{
    // Example: 1.5 - 2 aligns at exponent -1 as "15" and "20". The signs match and 15 < 20, so 20
    // - 15 = 5 with the sign flipped gives -0.5. An alignment wider than kLongestAlignment returns
    // nothing.
    const int exponent = std::min(a.exponent, b.exponent);
    const auto widthOf = [&](const DecimalNumber& n) {
        return n.digits.size() + static_cast<std::size_t>(n.exponent - exponent);
    };
    const std::size_t width = std::max(widthOf(a), widthOf(b));
    if (width > kLongestAlignment) {
        return std::nullopt;
    }
    // Both magnitudes written out over the same places.
    const auto aligned = [&](const DecimalNumber& n) {
        std::string d = n.digits + std::string(static_cast<std::size_t>(n.exponent - exponent), '0');
        return std::string(width - d.size(), '0') + d;
    };
    const std::string x = aligned(a);
    const std::string y = aligned(b);
    DecimalNumber r;
    r.exponent = exponent;
    if (a.negative != b.negative) { // a - (-b) = a + b; (-a) - b = -(a + b)
        r.digits = addDigits(x, y);
        r.negative = a.negative;
    } else if (x >= y) {
        r.digits = subtractDigits(x, y);
        r.negative = a.negative;
    } else {
        r.digits = subtractDigits(y, x);
        r.negative = !a.negative;
    }
    return normalised(std::move(r));
}

std::optional<float> floatValue(const DecimalNumber& number) { return parseNumber(exponentText(number)); }

std::string plainText(const DecimalNumber& n)
{
    std::string out = n.negative ? "-" : "";
    if (n.exponent >= 0) {
        out += n.digits;
        out.append(static_cast<std::size_t>(n.exponent), '0');
        return out;
    }
    const auto decimals = static_cast<std::size_t>(-static_cast<long long>(n.exponent));
    if (decimals < n.digits.size()) {
        out += n.digits.substr(0, n.digits.size() - decimals);
        out += '.';
        out += n.digits.substr(n.digits.size() - decimals);
    } else {
        out += "0.";
        out.append(decimals - n.digits.size(), '0');
        out += n.digits;
    }
    return out;
}

std::string exponentText(const DecimalNumber& n)
{
    // The exponent counts from the first digit: "12345" with exponent -2 becomes "1.2345e2".
    std::string out = n.negative ? "-" : "";
    out += n.digits.front();
    if (n.digits.size() > 1) {
        out += '.';
        out.append(n.digits, 1);
    }
    out += 'e';
    out += std::to_string(static_cast<long long>(n.exponent) + static_cast<long long>(n.digits.size()) - 1);
    return out;
}

CellText cellText(const DecimalNumber& number, std::size_t capacity)
{
    // With capacity 6 and 1234567, neither "1234567" nor "1.234567e6" fits, and the float's digits
    // are the same. The rounding then counts down from 6 digits until "1.23e6" fits, marked
    // rounded.
    if (auto text = fitting(number, capacity)) {
        return {*text, Fidelity::exact};
    }
    if (auto text = fitting(withoutTrailingZeros(number), capacity)) {
        return {*text, Fidelity::exact};
    }
    if (const auto value = floatValue(number)) {
        if (auto text = fitting(shortestDigits(*value), capacity)) {
            return {*text, Fidelity::sameFloat};
        }
    }
    // Even a float's digits do not fit (or the number is beyond any float, which
    // the confirmation then refuses): keep as many digits as the cell takes.
    const DecimalNumber trimmed = withoutTrailingZeros(number);
    for (std::size_t count = std::min(trimmed.digits.size(), capacity); count > 0; --count) {
        if (auto text = fitting(roundedTo(trimmed, count), capacity)) {
            return {*text, Fidelity::rounded};
        }
    }
    // No digit count fits: one rounded digit in exponent form, cut to the capacity.
    return {cutText(exponentText(roundedTo(trimmed, 1)), capacity), Fidelity::rounded};
}

} // namespace quivela::exchange
