#pragma once
// Whole-number arithmetic of the exercise's draws: every value is units of
// 10^-decimals, so what a student reads is what was drawn, on any machine.
#include <algorithm>
#include <cstdint>
#include <string>

namespace quivela::exercises {

inline std::int64_t powerOfTen(int k)
{
    std::int64_t p = 1;
    while (k-- > 0) {
        p *= 10;
    }
    return p;
}

// units x 10^-decimals, exactly.
struct Exact {
    std::int64_t units = 0;
    int decimals = 0;
};

inline std::string exactText(std::int64_t units, int decimals)
{
    const bool negative = units < 0;
    const std::string digits =
        std::to_string(negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units));
    const auto d = static_cast<std::size_t>(std::max(decimals, 0));
    const std::string padded = digits.size() <= d ? std::string(d + 1 - digits.size(), '0') + digits : digits;
    std::string text = negative ? "-" : "";
    text.append(padded, 0, padded.size() - d);
    if (d > 0) {
        text += '.';
        text.append(padded, padded.size() - d, d);
    }
    return text;
}

inline std::string exactText(const Exact& x) { return exactText(x.units, x.decimals); }

// a / b rounded half away from zero, b > 0 and even.
inline std::int64_t roundedQuotient(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

// Overflow-checked arithmetic: the draw that overflows is too large to write.
struct Overflow {};
inline std::int64_t times(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        throw Overflow{};
    }
    return r;
}
inline std::int64_t plus(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        throw Overflow{};
    }
    return r;
}

} // namespace quivela::exercises
