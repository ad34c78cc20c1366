#include "motion/worst_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "errors.h"

namespace quivela {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Box {
    double left;
    double right;
    double bottom;
    double top;
};

struct SlopeRange {
    double low;
    double high;
    bool feasible() const { return low <= high; }
};

// The slopes c1 of one sign for which some intercept passes every box.
// With the sign fixed, the line meets box i exactly when
//   c0 >= bottom_i - c1·(right_i if rising, else left_i)   and
//   c0 <= top_i - c1·(left_i if rising, else right_i),
// so an intercept exists when every lower bound lies under every upper bound:
// one linear condition on c1 for each pair of boxes (i, j).
SlopeRange slopesOfSign(const std::vector<Box>& boxes, bool rising)
{
    SlopeRange range{rising ? 0.0 : -kInfinity, rising ? kInfinity : 0.0};
    for (const Box& i : boxes) {
        const double lowerX = rising ? i.right : i.left;
        for (const Box& j : boxes) {
            const double upperX = rising ? j.left : j.right;
            // c1·(upperX - lowerX) <= top_j - bottom_i
            const double d = upperX - lowerX;
            const double r = j.top - i.bottom;
            if (d > 0.0) {
                range.high = std::min(range.high, r / d);
            } else if (d < 0.0) {
                range.low = std::max(range.low, r / d);
            } else if (r < 0.0) {
                return {kInfinity, -kInfinity};
            }
        }
    }
    return range;
}

// The line of slope c1 in the middle of the intercepts that pass every box
// (at an extreme slope they close down to one, up to rounding).
StraightLine lineOfSlope(const std::vector<Box>& boxes, double c1)
{
    double lowest = -kInfinity;
    double highest = kInfinity;
    for (const Box& b : boxes) {
        lowest = std::max(lowest, b.bottom - std::max(c1 * b.left, c1 * b.right));
        highest = std::min(highest, b.top - std::min(c1 * b.left, c1 * b.right));
    }
    return {lowest + (highest - lowest) / 2.0, c1};
}

WorstLines worstLinesOf(const MotionRecord& m, MotionColumn x, MotionColumn xError, MotionColumn y,
                        MotionColumn yError, int count)
{
    count = std::clamp(count, 0, kMotionRows);
    auto column = [&](MotionColumn c) {
        return std::span<const float>(m.cellValue[columnIndex(c)]).first(static_cast<std::size_t>(count));
    };
    return worstLines({column(x), column(xError), column(y), column(yError)});
}

} // namespace

WorstLines worstLines(const ErrorBoxes& columns)
{
    const std::size_t n = columns.x.size();
    if (columns.xError.size() != n || columns.y.size() != n || columns.yError.size() != n) {
        throw RangeError("error boxes of unequal columns");
    }
    std::vector<Box> boxes;
    boxes.reserve(n);
    bool anyError = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = columns.x[i];
        const double y = columns.y[i];
        const double ex = std::abs(static_cast<double>(columns.xError[i]));
        const double ey = std::abs(static_cast<double>(columns.yError[i]));
        anyError = anyError || ex > 0.0 || ey > 0.0;
        boxes.push_back({x - ex, x + ex, y - ey, y + ey});
    }
    WorstLines result;
    if (!anyError) {
        return result;
    }
    const SlopeRange rising = slopesOfSign(boxes, true);
    const SlopeRange falling = slopesOfSign(boxes, false);
    if (!rising.feasible() && !falling.feasible()) {
        result.result = WorstLinesResult::noLine;
        return result;
    }
    const double highest = rising.feasible() ? rising.high : falling.high;
    const double lowest = falling.feasible() ? falling.low : rising.low;
    if (std::isinf(highest) || std::isinf(lowest)) {
        result.result = WorstLinesResult::anySlope;
        return result;
    }
    result.result = WorstLinesResult::found;
    const bool highIsSteeper = std::abs(highest) >= std::abs(lowest);
    result.steepest = lineOfSlope(boxes, highIsSteeper ? highest : lowest);
    result.shallowest = lineOfSlope(boxes, highIsSteeper ? lowest : highest);
    return result;
}

WorstLines positionWorstLines(const MotionRecord& m)
{
    return worstLinesOf(m, MotionColumn::time, MotionColumn::timeError, MotionColumn::position,
                        MotionColumn::positionError, m.sourceRowCount());
}

WorstLines velocityWorstLines(const MotionRecord& m)
{
    return worstLinesOf(m, MotionColumn::velocityTime, MotionColumn::velocityTimeError, MotionColumn::velocity,
                        MotionColumn::velocityError, m.sourceRowCount() - 1);
}

} // namespace quivela
