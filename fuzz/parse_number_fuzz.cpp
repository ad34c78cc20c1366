// libFuzzer target for parseNumber: whatever the text, a number it takes is a
// finite float that the C library reads the same way, and a text whose value
// does not fit a finite float is refused.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "motion/numbers.h"
#include "support/consumers.h"

using namespace quivela;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseNumber(text);
    // The C library's reading of the same text, in double (strtod also takes
    // forms parseNumber refuses, so it only judges what parseNumber takes).
    const std::size_t start = text.find_first_not_of(' ');
    if (!parsed || start == std::string::npos || text.find('\0') != std::string::npos) {
        return 0;
    }
    check(std::isfinite(*parsed), "an accepted number is not finite");
    errno = 0;
    char* end = nullptr;
    const double reference = std::strtod(text.c_str() + start, &end);
    check(end == text.c_str() + text.size(), "an accepted text is not a whole number for strtod");
    check(!std::isinf(reference), "a number beyond double was accepted");
    check(std::abs(reference) <= static_cast<double>(FLT_MAX) * (1.0 + 1e-7), "a number beyond float was accepted");
    if (std::abs(reference) >= static_cast<double>(FLT_MIN)) {
        // Within one float step: rounding the text through double may land on
        // the other float of a near tie.
        const double nearest = static_cast<double>(finiteFloat(reference));
        check(std::abs(static_cast<double>(*parsed) - nearest) <= std::abs(nearest) * 0x1p-23, "a number read otherwise");
    } else {
        check(std::abs(*parsed) <= FLT_MIN, "a tiny number read as a large one");
    }
    return 0;
}
