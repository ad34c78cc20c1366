/*
 * Computes the geometry of one graph picture from a motion record: pixel layout, data extremes,
 * time and value scales, and tick steps. graphFrame clamps the client size and lays out the axes.
 * It stops there while the data is unconfirmed. Otherwise it reads the series, finds extremes
 * (optionally replaced by stored ones) and derives the scales. keptState copies a frame into the
 * GraphState the next picture receives as previous, and storeExtremes freezes that state's
 * extremes for later storedScales frames.
 */
#include "graphs/graph_frame.h"

#include <algorithm>
#include <cmath>

#include "graphs/graph_geometry.h"
#include "motion/numbers.h"
#include "motion/quantities.h"

namespace quivela::graphs {

namespace {

// The largest client the layout arithmetic accepts; larger sizes are clamped.
constexpr int kMaxSide = 32767;

void computeLayout(GraphFrame& f, GraphKind kind)
{
    // Integer division. Example: width 500 gives originX 100 and axisLength 325; height 400 gives
    // topMargin 80, axisOffset 240 (120 for acceleration) and shiftLimit 240.
    f.originX = f.width / 5;
    f.axisLength = 13 * f.width / 20;
    f.topMargin = f.height / 5;
    f.axisOffset = kind == GraphAcceleration ? 3 * f.height / 10 : 3 * f.height / 5;
    f.shiftLimit = 3 * f.height / 5;
}

void computeExtremes(GraphFrame& f, const GraphSeries& points, GraphKind kind, const GraphState& previous,
                     bool storedScales)
{
    // Sums of two floats, rounded once to a float as the record keeps them and
    // held to the finite range: 3e38 + 3e38 would be infinite, and every scale
    // and offset drawn from it undefined.
    auto sum = [](float a, float b) { return finiteFloat(static_cast<double>(a) + static_cast<double>(b)); };
    const int n = points.size();
    if (kind == GraphAcceleration) {
        for (int i = 0; i < n; ++i) {
            // For acceleration only the largest magnitude plus error is kept; minValue is not set.
            const float magnitude = sum(std::abs(points.value[i]), points.error[i]);
            // The first point seeds the extreme; with no points, maxValue, minValue and maxTime
            // keep the values GraphFrame starts with.
            if (i == 0 || magnitude > f.maxValue) {
                f.maxValue = magnitude;
            }
        }
    } else {
        for (int i = 0; i < n; ++i) {
            // Both extremes are taken at value plus error, so minValue is the lowest top, not the
            // lowest value minus error.
            const float top = sum(points.value[i], points.error[i]);
            if (i == 0 || top > f.maxValue) {
                f.maxValue = top;
            }
            if (i == 0 || top < f.minValue) {
                f.minValue = top;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const float latest = sum(points.time[i], points.timeError[i]);
        if (i == 0 || latest > f.maxTime) {
            f.maxTime = latest;
        }
    }
    // Stored extremes replace the ones just computed; acceleration has no stored minimum to take.
    if (storedScales && previous.graphStored) {
        f.maxValue = previous.storedMaxValue;
        f.maxTime = previous.storedMaxTime;
        if (kind != GraphAcceleration) {
            f.minValue = previous.storedMinValue;
        }
    }
}

void computeScales(GraphFrame& f, GraphKind kind, const GraphState& previous)
{
    const double W = f.width;
    const double H = f.height;
    f.timeScale = scaleOver(3.0 * W, 5.0, f.maxTime);
    applyStepTable(f.maxTime, f.timeTick);

    switch (kind) {
    case GraphPosition:
        // A maximum at or below zero is passed as 0.
        f.valueScale = scaleOver(11.0 * H, 20.0, f.maxValue > 0.0F ? f.maxValue : 0.0F);
        if (f.minValue < 0.0F) {
            // When values go below zero, the position scale is derived from the minimum with
            // 11·H/40 instead of 11·H/20, and the time axis moves up to 3/10 of the height.
            f.valueScale = std::abs(scaleOver(11.0 * H, 40.0, f.minValue));
            f.axisOffset = 3 * f.height / 10;
        }
        break;
    case GraphVelocity:
        f.valueScale = scaleOver(11.0 * H, 20.0, f.maxValue > 0.0F ? f.maxValue : 0.0F);
        if (f.minValue < 0.0F) {
            // The time axis between the extremes; with no positive value it
            // stays at the top of the value axis.
            const double top = std::max(static_cast<double>(f.maxValue), 0.0);
            const double span = top - f.minValue;
            // Example: H 400, maxValue 3, minValue −1 gives top 3 and span 4, axisOffset 240·3/4 =
            // 180 and P 220·3/4 = 165; with no positive value, top is 0 and both are 0.
            f.axisOffset = static_cast<int>(roundPixel((3.0 * H / 5.0) * top / span));
            const double P = (11.0 * H / 20.0) * top / span;
            // The longer side decides: with the negative extreme at least as large as the top, the
            // pixels below the axis (220 − P at H 400) are spread over the minimum. Otherwise P
            // pixels are spread over the top, so the example above scales 165 pixels over 3.
            if (std::abs(f.minValue) >= top) {
                f.valueScale = scaleOver(-((11.0 * H / 20.0) - P), 1.0, f.minValue);
            } else {
                f.valueScale = scaleOver(P, 1.0, top);
            }
        }
        break;
    case GraphAcceleration:
        if (f.maxValue > 0.0F) {
            f.valueScale = scaleOver(11.0 * H, 40.0, f.maxValue);
        } else {
            // The scale of the previous picture, or one unit if there was none.
            const bool kept = previous.valueScale != 0.0F && std::isfinite(previous.valueScale);
            f.valueScale = kept ? previous.valueScale : scaleOver(11.0 * H, 40.0, 1.0);
        }
        break;
    }

    if (kind == GraphAcceleration) {
        if (f.maxValue > 0.0F) {
            applyStepTable(f.maxValue, f.valueTick);
        } else if (previous.valueStep != 0.0F) {
            f.valueTick.step = previous.valueStep;
        }
    } else {
        applyStepTable(f.maxValue, f.valueTick);
        if (f.minValue < 0.0F) {
            // With a negative minimum, the step table runs a second time, on the minimum's
            // magnitude, after running on maxValue.
            applyStepTable(std::abs(static_cast<double>(f.minValue)), f.valueTick);
        }
    }
}

} // namespace

GraphSeries readSeries(const MotionRecord& motion, GraphKind kind, int rowCount)
{
    const QuantityColumns& columns = quantityColumns(kind);
    // The count drops by the kind's integer value, so kinds with higher values read fewer rows,
    // and it is held to 0..kMotionRows.
    const int count = std::clamp(rowCount - static_cast<int>(kind), 0, kMotionRows);
    GraphSeries s;
    s.value.reserve(static_cast<std::size_t>(count));
    for (int row = 1; row <= count; ++row) {
        s.value.push_back(motion.value(columns.value, row));
        s.error.push_back(motion.value(columns.error, row));
        s.time.push_back(motion.value(columns.time, row));
        s.timeError.push_back(motion.value(columns.timeError, row));
    }
    return s;
}

GraphFrame graphFrame(const MotionRecord& motion, GraphKind kind, int width, int height, const GraphState& previous,
                      bool storedScales)
{
    GraphFrame f;
    f.width = std::clamp(width, 1, kMaxSide);
    f.height = std::clamp(height, 1, kMaxSide);
    f.rowCount = motion.sourceRowCount();
    computeLayout(f, kind);
    // The layout is computed before this refusal, so a refused frame still places its axes, and
    // keptState carries them.
    if (!motion.dataConfirmed) {
        f.refused = true;
        return f;
    }
    computeExtremes(f, readSeries(motion, kind, f.rowCount), kind, previous, storedScales);
    computeScales(f, kind, previous);
    return f;
}

GraphState keptState(const GraphState& previous, const GraphFrame& frame, GraphKind kind)
{
    // A refused frame updates only the layout; the previous extremes, scales and steps stay in the
    // kept state.
    GraphState kept = previous;
    kept.originX = frame.originX;
    kept.axisLength = frame.axisLength;
    kept.topMargin = frame.topMargin;
    kept.axisOffset = frame.axisOffset;
    if (frame.refused) {
        return kept;
    }
    kept.maxValue = frame.maxValue;
    kept.maxTime = frame.maxTime;
    if (kind != GraphAcceleration) {
        kept.minValue = frame.minValue;
    }
    // The scales are computed as double but narrowed to float here, so the next picture's
    // previous.valueScale is the float value.
    kept.timeScale = static_cast<float>(frame.timeScale);
    kept.valueScale = static_cast<float>(frame.valueScale);
    kept.timeStep = frame.timeTick.step;
    kept.valueStep = frame.valueTick.step;
    return kept;
}

void storeExtremes(GraphState& state, GraphKind kind)
{
    state.graphStored = true;
    // Freezes the current extremes; graphFrame uses them instead of the data only when it is
    // called with storedScales set.
    state.storedMaxValue = state.maxValue;
    state.storedMaxTime = state.maxTime;
    if (kind != GraphAcceleration) {
        state.storedMinValue = state.minValue;
    }
}

} // namespace quivela::graphs
