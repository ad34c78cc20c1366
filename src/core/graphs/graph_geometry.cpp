/*
 * Turns double drawing coordinates into 32-bit pixel points and polylines that never overflow.
 * PathBuilder takes a pen's moves: each lineTo clips the segment from the unclipped pen position
 * with clipSegment and converts the surviving ends with clampedPoint. Pieces join one polyline
 * only while each new piece starts where the last one ended. addTo then emits Line or Polyline
 * primitives. visibleTicks works on its own: it turns a pixel window into the range of tick
 * indices whose marks fall inside it.
 */
#include "graphs/graph_geometry.h"

#include <algorithm>
#include <utility>

namespace quivela::graphs {

namespace {

// Keeps the direction of an infinite coordinate while making it usable.
constexpr double kHuge = 1e300;

// Clamping comes before rounding and the int cast, so those never see a value beyond the limit;
// 3e9 becomes 1048576, and an infinity becomes the limit with its sign.
int toPixel(double value) { return static_cast<int>(roundPixel(std::clamp(value, -kPixelLimit, kPixelLimit))); }

} // namespace

std::optional<Point> clampedPoint(double x, double y)
{
    if (std::isnan(x) || std::isnan(y)) {
        return std::nullopt;
    }
    return Point{toPixel(x), toPixel(y)};
}

bool clipSegment(double& x1, double& y1, double& x2, double& y2)
{
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) {
        return false;
    }
    // An infinite end would make dx or dy infinite and q/p NaN; at ±1e300 the differences stay
    // finite and the direction is kept.
    x1 = std::clamp(x1, -kHuge, kHuge);
    y1 = std::clamp(y1, -kHuge, kHuge);
    x2 = std::clamp(x2, -kHuge, kHuge);
    y2 = std::clamp(y2, -kHuge, kHuge);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Liang-Barsky against the four sides of the square.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kPixelLimit, kPixelLimit - x1, y1 + kPixelLimit, kPixelLimit - y1};
    for (int i = 0; i < 4; ++i) {
        // p = 0 means the segment runs parallel to that side; then q < 0 means it lies wholly
        // outside it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return false;
    }
    // An end that was not cut keeps its exact input value, so lineTo can compare with == to tell
    // whether clipping moved it.
    const double nx1 = t0 > 0.0 ? x1 + t0 * dx : x1;
    const double ny1 = t0 > 0.0 ? y1 + t0 * dy : y1;
    const double nx2 = t1 < 1.0 ? x1 + t1 * dx : x2;
    const double ny2 = t1 < 1.0 ? y1 + t1 * dy : y2;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return true;
}

void PathBuilder::moveTo(double x, double y)
{
    x_ = x;
    y_ = y;
    hasPen_ = true;
    open_ = false;
}

void PathBuilder::lineTo(double x, double y)
{
    // With no pen (before any move, or after a NaN), the first lineTo only places the pen.
    if (!hasPen_) {
        moveTo(x, y);
        return;
    }
    // The clip works on copies, so x_ and y_ keep the true, unclipped pen position for the next
    // segment.
    double ax = x_;
    double ay = y_;
    double bx = x;
    double by = y;
    if (clipSegment(ax, ay, bx, by)) {
        const bool startMoved = ax != x_ || ay != y_;
        // A new polyline starts when the previous one was closed, or when clipping moved this
        // segment's start away from the last emitted point.
        if (!open_ || startMoved) {
            paths_.emplace_back();
            // clipSegment has already refused NaN, so clampedPoint has a value here.
            paths_.back().push_back(*clampedPoint(ax, ay));
        }
        paths_.back().push_back(*clampedPoint(bx, by));
        // The path goes on from here only when the segment ended where asked.
        open_ = bx == x && by == y;
    } else {
        open_ = false;
    }
    // The pen moves to the requested point even when the segment was invisible, so the next
    // segment starts from the true place.
    x_ = x;
    y_ = y;
    // A NaN target lifts the pen; the next lineTo then acts as moveTo.
    if (std::isnan(x) || std::isnan(y)) {
        hasPen_ = false;
    }
}

void PathBuilder::addTo(Scene& scene, const Style& style) const
{
    for (const auto& path : paths_) {
        if (path.size() < 2) {
            continue;
        }
        // Built in place: moving a variant holding a vector trips a false
        // "maybe uninitialized" of GCC 12.
        Primitive& primitive = scene.primitives.emplace_back();
        primitive.style = style;
        if (path.size() == 2) {
            primitive.shape.emplace<Line>(Line{path[0], path[1]});
        } else {
            primitive.shape.emplace<Polyline>().points = path;
        }
    }
}

TickRange visibleTicks(double first, double last, double spacing, double base, double low, double high)
{
    TickRange range;
    // Written as !(first <= last), so a NaN first or last also gives an empty range.
    if (!(first <= last) || !std::isfinite(first)) {
        return range;
    }
    last = std::min(last, kHuge);
    if (!std::isfinite(spacing) || spacing == 0.0 || !std::isfinite(base)) {
        // Every mark falls on the same place: one is enough.
        if (base >= low && base <= high) {
            range.first = first;
            range.count = 1;
        }
        return range;
    }
    // Solves low <= base + f*spacing <= high for f. Example: base 300, spacing -20, low -30, high
    // 384 gives a = 16.5 and b = -4.2; after the swap f runs from -4 to 16, within first..last.
    double a = (low - base) / spacing;
    double b = (high - base) / spacing;
    if (a > b) {
        std::swap(a, b);
    }
    double lo = std::max(first, std::ceil(a));
    const double hi = std::min(last, std::floor(b));
    if (!(lo <= hi)) {
        return range;
    }
    const double magnitude = std::abs(spacing);
    // Marks less than a pixel apart are thinned to every stride-th index, with lo rounded up to a
    // multiple of stride. Example: spacing 0.3 gives stride 4, and lo 1 becomes 4.
    if (magnitude < 1.0) {
        range.stride = std::ceil(1.0 / magnitude);
        lo = std::ceil(lo / range.stride) * range.stride;
        if (!(lo <= hi)) {
            return range;
        }
    }
    range.first = lo;
    // Example: lo 4, hi 17, stride 4 gives floor(13/4) + 1 = 4 marks: 4, 8, 12 and 16.
    range.count = static_cast<long long>(std::floor((hi - lo) / range.stride)) + 1;
    return range;
}

} // namespace quivela::graphs
