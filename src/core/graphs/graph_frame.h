#pragma once
// The frame of one graph picture: its layout, extremes, scales and ticks,
// computed from the motion and what the graph kept from its previous picture.
// Computing it changes nothing; the caller keeps what it leaves (keptState).
#include <vector>

#include "graphs/graph_scale.h"
#include "graphs/graph_state.h"
#include "lab.h"

namespace quivela::graphs {

// The points of one graph: value, its error, time, its error.
struct GraphSeries {
    std::vector<float> value;
    std::vector<float> error;
    std::vector<float> time;
    std::vector<float> timeError;
    int size() const { return static_cast<int>(value.size()); }
};

// The points of graph `kind` of rows 1..rowCount - kind.
GraphSeries readSeries(const MotionRecord& motion, GraphKind kind, int rowCount);

struct GraphFrame {
    int width = 1; // the client, held to 1..32767
    int height = 1;
    int originX = 0;    // x of the value axis
    int axisLength = 0; // length of the time axis
    int topMargin = 0;  // y of the top of the value axis
    int axisOffset = 0; // from topMargin down to the time axis
    int shiftLimit = 0; // sposta runs from -shiftLimit to shiftLimit
    int rowCount = 0;   // positions of the motion's source
    bool refused = false; // the motion is not confirmed: no extremes, scales nor ticks

    // Extremes of the points with their error boxes (or the stored graph's).
    // The acceleration graph keeps its largest magnitude in maxValue.
    float maxValue = 0.0F;
    float minValue = 0.0F;
    float maxTime = 0.0F;
    // Pixels per second and per value unit, 32-bit as they are kept, used in
    // double arithmetic.
    double timeScale = 0.0;
    double valueScale = 0.0;
    TickStep timeTick;
    TickStep valueTick;

    bool operator==(const GraphFrame&) const = default;
};

// The frame of graph `kind` for a width x height client. `previous` is what
// the graph kept: the acceleration graph of a motion with no acceleration
// keeps its earlier scale and step, and with `storedScales` (the scale
// policy) a stored graph's extremes replace the motion's.
GraphFrame graphFrame(const MotionRecord& motion, GraphKind kind, int width, int height, const GraphState& previous,
                      bool storedScales);

// What the graph keeps after drawing `frame`: its layout, and unless the
// motion was refused its extremes, scales and steps; the memory as it was.
GraphState keptState(const GraphState& previous, const GraphFrame& frame, GraphKind kind);

// Keeps the extremes of the last picture for the scale policy and marks the
// graph as stored.
void storeExtremes(GraphState& state, GraphKind kind);

} // namespace quivela::graphs
