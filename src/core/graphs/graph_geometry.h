#pragma once
// Turning real coordinates into pixels without ever overflowing 32-bit pixel
// arithmetic: coordinates stay doubles until a primitive is made, and what lies
// far outside any image is clipped first.
#include <cmath>
#include <optional>
#include <vector>

#include "scene/scene.h"

namespace quivela::graphs {

// Real to pixel: nearest, halves to even (the default rounding mode). The
// result stays a double so that a huge value cannot overflow.
inline double roundPixel(double value) { return std::nearbyint(value); }

// No picture is this large; anything beyond is clipped away before it becomes
// a 32-bit coordinate.
inline constexpr double kPixelLimit = 1048576.0;

// The point, each coordinate clamped to +-kPixelLimit; nothing for NaN.
std::optional<Point> clampedPoint(double x, double y);

// Cuts the segment to the square +-kPixelLimit; false when nothing is left
// or a coordinate is NaN.
bool clipSegment(double& x1, double& y1, double& x2, double& y2);

// Collects a pen's moves and draws as polylines, clipping every segment;
// a segment that cannot be placed ends the current polyline.
class PathBuilder {
public:
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Adds the polylines (two points or more) to the scene.
    void addTo(Scene& scene, const Style& style) const;
    bool empty() const { return paths_.empty(); }

private:
    double x_ = 0.0;
    double y_ = 0.0;
    bool open_ = false; // the last emitted point is (x_, y_)
    bool hasPen_ = false;
    std::vector<std::vector<Point>> paths_;
};

// Tick marks f = first, first + stride, ... (count of them): those of the
// integers first..last whose mark base + f * spacing lies within low..high,
// thinned so that two marks are at least one pixel apart. Doubles, because a
// tick number may exceed every integer type.
struct TickRange {
    double first = 0.0;
    double stride = 1.0;
    long long count = 0;
    double at(long long k) const { return first + static_cast<double>(k) * stride; }
};
TickRange visibleTicks(double first, double last, double spacing, double base, double low, double high);

} // namespace quivela::graphs
