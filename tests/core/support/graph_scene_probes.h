/*
 * Builds a Lab whose motion holds the points of one graph, draws it with a fixed text measure, and
 * reads back what the drawing produced. shapes filters the Scene's primitives by variant
 * alternative, keeping each style. valueTicks and timeTicks build on it, first finding short tick
 * lines crossing an axis, then attaching the text whose position matches each tick. strokes
 * gathers the points of lines and polylines drawn with one pen on one target.
 */
#pragma once
// Lab fixtures and Scene readers for the graph drawing tests.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "graphs/graph_scene.h"
#include "motion/numbers.h"
#include "motion/quantities.h"

namespace quivela::graphs::scene_probes {

using C = MotionColumn;

struct Pt {
    float value;
    float time;
    float error = 0.0F;
    float timeError = 0.0F;
};

// A confirmed motion whose points of graph `kind` are `points` (the other
// columns stay empty).
inline Lab labWith(GraphKind kind, const std::vector<Pt>& points)
{
    const QuantityColumns& columns = quantityColumns(kind);
    Lab lab;
    MotionRecord& m = lab.motion;
    // Rows are numbered from 1, so the first point lands in row 1.
    int row = 1;
    for (const Pt& p : points) {
        m.value(columns.value, row) = p.value;
        m.value(columns.error, row) = p.error;
        m.value(columns.time, row) = p.time;
        m.value(columns.timeError, row) = p.timeError;
        ++row;
    }
    // The count is the number of points plus the integer value of kind; for example, three points
    // on a kind whose value is 2 give 5 rows.
    m.rowCount = static_cast<std::uint8_t>(points.size() + static_cast<std::size_t>(kind));
    m.dataConfirmed = true;
    m.accelerationsNonZero = true;
    return lab;
}

inline GraphPicture draw(Lab& lab, GraphKind kind, GraphView view = {})
{
    // A fixed measure makes text widths, and so the label positions the tick readers match
    // against, independent of any real font.
    const FixedTextMeasure measure(6, 13);
    return buildGraph(lab, kind, view, measure);
}

template <class T>
inline std::vector<std::pair<T, Style>> shapes(const Scene& scene)
{
    std::vector<std::pair<T, Style>> out;
    for (const Primitive& p : scene.primitives) {
        // get_if yields null for every other alternative, so only shapes of type T are kept, in
        // scene order.
        if (const T* shape = std::get_if<T>(&p.shape)) {
            out.emplace_back(*shape, p.style);
        }
    }
    return out;
}

// Value ticks: rows of the marks across the value axis, each with its label.
struct Tick {
    int at;
    std::string label;
};
inline std::vector<Tick> valueTicks(const Scene& scene, int x0)
{
    std::vector<Tick> ticks;
    for (const auto& [line, style] : shapes<Line>(scene)) {
        // A value tick is a horizontal line from x0 - 3 to x0 + 3. Its label sits 6 above it and
        // ends at x0, taking 12 per character; with x0 = 108, the label "10" must start at x 84.
        if (line.from.x == x0 - 3 && line.to.x == x0 + 3 && line.from.y == line.to.y) {
            ticks.push_back({line.from.y, ""});
        }
    }
    for (const auto& [text, style] : shapes<Text>(scene)) {
        // Every text is tried against every tick, so a later match overwrites an earlier one and
        // an unmatched tick keeps an empty label.
        for (Tick& tick : ticks) {
            if (text.at.y == tick.at - 6 && text.at.x + 12 * static_cast<int>(charCount(text.text)) == x0) {
                tick.label = text.text;
            }
        }
    }
    return ticks;
}

inline std::vector<Tick> timeTicks(const Scene& scene, int axisY)
{
    std::vector<Tick> ticks;
    for (const auto& [line, style] : shapes<Line>(scene)) {
        // A time tick is a vertical line from axisY - 3 to axisY + 3. Its label sits 13 below the
        // axis and starts 3 per character left of the tick, so "0.5" at tick x 200 starts at 197.
        if (line.from.y == axisY - 3 && line.to.y == axisY + 3 && line.from.x == line.to.x) {
            ticks.push_back({line.from.x, ""});
        }
    }
    for (const auto& [text, style] : shapes<Text>(scene)) {
        for (Tick& tick : ticks) {
            if (text.at.y == axisY + 13 && text.at.x == tick.at - 3 * static_cast<int>(charCount(text.text))) {
                tick.label = text.text;
            }
        }
    }
    return ticks;
}

inline std::vector<std::string> labels(const std::vector<Tick>& ticks)
{
    std::vector<std::string> out;
    for (const Tick& t : ticks) {
        out.push_back(t.label);
    }
    return out;
}

// Lines give both ends, rectangles and ellipses their two corners, pixels and texts their anchor;
// any other alternative gives no points.
inline std::vector<Point> pointsOf(const Shape& shape)
{
    return std::visit(
        [](const auto& s) -> std::vector<Point> {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Line>) {
                return {s.from, s.to};
            } else if constexpr (std::is_same_v<T, Polyline> || std::is_same_v<T, Polygon>) {
                return s.points;
            } else if constexpr (std::is_same_v<T, Rectangle> || std::is_same_v<T, Ellipse>) {
                return {s.topLeft, s.bottomRight};
            } else if constexpr (std::is_same_v<T, Pixel> || std::is_same_v<T, Text>) {
                return {s.at};
            } else {
                return {};
            }
        },
        shape);
}

// Lines and polylines of one colour on one image.
inline std::vector<std::vector<Point>> strokes(const Scene& scene, Color color, Target target)
{
    std::vector<std::vector<Point>> out;
    for (const Primitive& p : scene.primitives) {
        // Only Line and Polyline count as strokes, so polygons and rectangles with the same pen
        // are left out.
        const bool stroke = std::holds_alternative<Line>(p.shape) || std::holds_alternative<Polyline>(p.shape);
        if (stroke && p.style.pen == color && p.style.target == target) {
            out.push_back(pointsOf(p.shape));
        }
    }
    return out;
}

using Labels = std::vector<std::string>;

// 542 x 354: x0 = 108, L = 352, y0 = 70, the time axis at 70 + 212 = 282.
inline constexpr int kX0 = 108;
inline constexpr int kY0 = 282;

} // namespace quivela::graphs::scene_probes
