#pragma once
// The whole repaint of a graph window as a Scene: scales, axes, ticks, points,
// fitted and manual lines and the law curve, for the working image and the
// print copy, with what the window shows beside the picture.
#include <array>
#include <string>
#include <vector>

#include "graphs/graph_frame.h"
#include "lab.h"
#include "shared_images.h"
#include "scene/scene.h"

namespace quivela::graphs {

// What the window's controls ask for.
struct GraphView {
    int width = 542;
    int height = 354;
    bool parabola = false; // the position graph only
    bool line = false;
    bool manual = false;
    int shift = 0;     // position of sposta
    int rotation = 30; // position of rotazione
    bool worstLines = false; // the steepest and shallowest lines through every error box (s-t and v-t)
};

struct GraphPicture {
    Scene scene;
    bool refused = false;        // the motion is not confirmed: nothing drawn
    bool parabolaFailed = false; // asked for while the fit failed: not drawn
    bool lineFailed = false;
    bool fittingEnabled = true; // the fitting buttons may be used for this source
    int shiftLimit = 0;         // sposta runs from -shiftLimit to shiftLimit
    // The manual line's intercept and slope boxes, set while it is on.
    std::string manualIntercept;
    std::string manualSlope;
    // While the worst lines are asked for: their laws, or why there are none
    // (worstLinesTexts), as the picture labels them.
    std::vector<std::string> worstLineTexts;
};

// The images' face: the default one, bold.
inline constexpr Font kGraphFont{8, true, false};

// The light green of the parabola and its values.
inline constexpr Color kParabolaGreen{115, 254, 1};

// The dashed worst lines and their labels.
inline constexpr Color kWorstLineColor = colors::fuchsia;

// The ring around a point that fell outside the conclusions' band.
inline constexpr Color kExceptionMark = colors::red;
inline constexpr int kExceptionMarkRadius = 6;

// Shared images of each graph kind: working, stored and print copy.
using quivela::printImage;
using quivela::storedImage;
using quivela::workingImage;

// Draws graph `kind` of the lab's motion in `frame` (graphFrame) and reads
// the lab only: the graph's memoryPass picks the colours of the picture the
// memory keeps (and leaves out the rings and worst lines). The points the
// conclusions found outside their band get a ring of their own.
GraphPicture drawGraph(const Lab& lab, GraphKind kind, const GraphFrame& frame, const GraphView& view,
                       const TextMeasure& measure);

// A new picture: the frame of graph `kind` from the motion and what the graph
// kept, kept in lab.graphs (keptState), then drawn. The graph windows call it
// when the motion, their controls or their size change; a repaint only copies
// what it drew.
GraphPicture buildGraph(Lab& lab, GraphKind kind, const GraphView& view, const TextMeasure& measure);

// The flag that tells a graph kind to reset its controls for new data.
bool& rescaleFlag(MotionRecord& motion, GraphKind kind);

// The texts of the four fit boxes: the parabola's (position graph) or the line's.
std::array<std::string, 4> fitBoxTexts(const MotionRecord& motion, GraphKind kind, bool parabola);

} // namespace quivela::graphs
