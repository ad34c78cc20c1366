#pragma once
// The steepest and the shallowest straight lines through every error box of a
// set of points (the "maximum and minimum slope" method of the lab bench),
// computed exactly.
#include <cstdint>
#include <span>

#include "motion/motion_record.h"

namespace quivela {

struct StraightLine {
    double c0 = 0.0; // intercept
    double c1 = 0.0; // slope
    bool operator==(const StraightLine&) const = default;
};

enum class WorstLinesResult : std::uint8_t {
    unknownErrors, // every box is a bare point (or there is none): the errors
                   // are not known
    noLine,        // no straight line passes through every box
    anySlope,      // the boxes overlap in x so far that even a vertical line
                   // passes: the slope has no bound (a single box too)
    found,
};

struct WorstLines {
    WorstLinesResult result = WorstLinesResult::unknownErrors;
    // Set when found: the two lines of extreme slope, steepest the one of
    // larger magnitude (so, for falling data, the most negative slope).
    StraightLine steepest;
    StraightLine shallowest;
    bool operator==(const WorstLines&) const = default;
};

// Points (x, y) with their absolute errors: box i is
// [x - |xError|, x + |xError|] × [y - |yError|, y + |yError|], edges included.
// The columns must be equally long (RangeError otherwise).
struct ErrorBoxes {
    std::span<const float> x;
    std::span<const float> xError;
    std::span<const float> y;
    std::span<const float> yError;
};

WorstLines worstLines(const ErrorBoxes& boxes);

// Of the motion's positions against times (rows 1..n) and of its velocities
// against their times (rows 1..n-1), n the row count of the motion's source.
WorstLines positionWorstLines(const MotionRecord& motion);
WorstLines velocityWorstLines(const MotionRecord& motion);

} // namespace quivela
