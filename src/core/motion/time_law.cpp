/*
 * Reads the time-law page's s0, v0 and a, samples the motion at whole seconds 0 to rows - 1, and
 * hands the cells to receiveMotion through a callback that either refuses or fills the record. The
 * row count is clamped and stored back on the pages before the callback is built. Every value is
 * computed in double and checked to fit a float before any cell is written.
 */
#include "motion/time_law.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "texts/shell_texts.h"

namespace quivela {

namespace {

using C = MotionColumn;

// Also false for NaN, since every comparison with it fails.
bool fitsFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

} // namespace

std::optional<Refusal> confirmTimeLaw(EntryPages& pages, MotionRecord& record, int language)
{
    pages.lawPositions = std::clamp(pages.lawPositions, kMinLawRows, kMaxLawRows);
    const int rows = pages.lawPositions;
    // The manual page keeps showing the rows its count confirms: grids of the
    // law's length would hide rows that its OK checks, or show rows it ignores.
    return receiveMotion(record, MotionSource::timeLaw, rows, [&](MotionRecord& r) -> std::optional<Refusal> {
        const std::optional<float> s0 = parseNumber(pages.lawTexts[0]);
        const std::optional<float> v0 = parseNumber(pages.lawTexts[1]);
        const std::optional<float> a = parseNumber(pages.lawTexts[2]);
        bool valid = s0 && v0 && a;
        if (valid && (*s0 < 0.0F || *v0 < 0.0F)) {
            valid = false;
        }
        if (valid && *a <= 0.0F && *v0 == 0.0F) {
            valid = false;
        }
        if (a && *a == 0.0F) {
            r.accelerationsNonZero = false; // noted before any refusal
        }
        std::array<double, kMotionRows> positions{};
        std::array<double, kMotionRows> velocities{};
        // tau is the time in seconds: s0 = 1, v0 = 2, a = 0.5 give at tau = 2 the position 1 + 4 +
        // 1 = 6 and the velocity 3. The loop stops at the first value that does not fit.
        for (int tau = 0; valid && tau < rows; ++tau) {
            const auto i = static_cast<std::size_t>(tau);
            positions[i] = static_cast<double>(*s0) + static_cast<double>(*v0) * tau +
                           static_cast<double>(*a) * tau * tau / 2.0;
            velocities[i] = static_cast<double>(*v0) + static_cast<double>(*a) * tau;
            // A number that does not fit the record's floats is refused like bad input.
            valid = fitsFloat(positions[i]) && fitsFloat(velocities[i]);
        }
        if (!valid) {
            return Refusal{text(texts::kInvalidData, language), "", false};
        }

        // The acceleration cell keeps the page's own text, cut to a cell's capacity, instead of a
        // reformatted number; every row gets the same value.
        const std::string accelerationText = cutText(pages.lawTexts[2], kCellTextCapacity);
        for (int e = 1; e <= rows; ++e) {
            // Record rows count from 1, so row e holds the sample at tau = e - 1.
            const int tau = e - 1;
            const auto position = static_cast<float>(positions[static_cast<std::size_t>(tau)]);
            const auto velocity = static_cast<float>(velocities[static_cast<std::size_t>(tau)]);
            const auto time = static_cast<float>(tau);
            r.setCell(C::position, e, formatNumber(position), position);
            r.setCell(C::time, e, std::to_string(tau), time);
            r.setCell(C::velocity, e, formatNumber(velocity), velocity);
            // The velocity time is written with one decimal, as "2.0", where the other time
            // columns write "2".
            r.setCell(C::velocityTime, e, fixText(tau, 0, 1), time);
            r.setCell(C::acceleration, e, accelerationText, *a);
            r.setCell(C::accelerationTime, e, std::to_string(tau), time);
            for (C error : {C::positionError, C::timeError, C::velocityError, C::velocityTimeError,
                            C::accelerationError, C::accelerationTimeError}) {
                // An ideal law has no errors: each error cell is left empty with value 0.
                r.setCell(error, e, "", 0.0F);
            }
        }
        return std::nullopt;
    });
}

} // namespace quivela
