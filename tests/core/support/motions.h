#pragma once
// Small confirmed motions for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "motion/new_motion.h"
#include "motion/motion_record.h"
#include "motion/numbers.h"

namespace quivela::test {

// The texts of rows 1..rows of a column.
inline std::vector<std::string> columnTexts(const MotionRecord& r, MotionColumn column, int rows)
{
    std::vector<std::string> out;
    for (int i = 1; i <= rows; ++i) {
        out.push_back(r.text(column, i));
    }
    return out;
}

// s = t² at t = 0, 1, ..., n - 1, equal absolute position errors, unknown
// time errors, confirmed as the data-entry page would.
inline MotionRecord squaresMotion(int n, float positionError = 0.5F)
{
    MotionRecord r;
    r.rowCount = static_cast<std::uint8_t>(n);
    r.positionErrorMode = ErrorEqualAbsolute;
    for (int i = 1; i <= n; ++i) {
        const auto t = static_cast<float>(i - 1);
        r.setCell(MotionColumn::position, i, formatNumber(t * t), t * t);
        r.setCell(MotionColumn::positionError, i, errorText(formatNumber(positionError)), positionError);
        r.setCell(MotionColumn::time, i, formatNumber(t), t);
    }
    acceptTypedMotion(r);
    return r;
}

// Positions and times of a hand-entered motion with equal absolute errors
// (0 means unknown), confirmed and derived.
struct TypedMotion {
    std::vector<float> positions;
    std::vector<float> times; // empty: 0, 1, 2, ...
    float positionError = 0.0F;
    float timeError = 0.0F;
    bool si = false;
};

inline MotionRecord makeMotion(const TypedMotion& given)
{
    using C = MotionColumn;
    MotionRecord r;
    r.rowCount = static_cast<std::uint8_t>(given.positions.size());
    r.positionErrorMode = given.positionError > 0 ? ErrorEqualAbsolute : ErrorUnknown;
    r.timeErrorMode = given.timeError > 0 ? ErrorEqualAbsolute : ErrorUnknown;
    r.setUnits(given.si);
    for (int i = 1; i <= r.rowCount; ++i) {
        const float t = given.times.empty() ? static_cast<float>(i - 1) : given.times[static_cast<std::size_t>(i - 1)];
        r.setCell(C::position, i, formatNumber(given.positions[static_cast<std::size_t>(i - 1)]),
                  given.positions[static_cast<std::size_t>(i - 1)]);
        r.setCell(C::time, i, formatNumber(t), t);
        r.setCell(C::positionError, i, given.positionError > 0 ? errorText(given.positionError) : "",
                  given.positionError);
        r.setCell(C::timeError, i, given.timeError > 0 ? errorText(given.timeError) : "", given.timeError);
    }
    acceptTypedMotion(r);
    return r;
}

} // namespace quivela::test
