#pragma once
// What a graph window shows of a fit's quality and of the worst lines, as
// texts: one core function for the window, the page and the headless tool.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lab.h"

namespace quivela::graphs {

// "± 0.21" (two significant digits of `factor` times the uncertainty), or the
// text that says it is undefined.
std::string uncertaintyText(const std::optional<float>& uncertainty, int language, double factor = 1.0);
// "R² = 0.9987", or the text that says it is undefined.
std::string r2Text(const std::optional<float>& r2, int language);

// Beside each of the four fit boxes of fitBoxTexts (same order): " ± " and the
// uncertainty of the value the box shows (twice that of c2 for the first box
// of a parabola; nothing for a line's first box), and "R² = " with the fit's
// R² beside the score box. Undefined values say so.
std::array<std::string, 4> fitQualityTexts(const MotionRecord& motion, GraphKind kind, bool parabola,
                                           int language);

// The steepest and the shallowest line of the s-t or v-t graph with their
// laws (two texts), or the one text that says why there are none. Nothing
// for the a-t graph.
std::vector<std::string> worstLinesTexts(const MotionRecord& motion, GraphKind kind, int language);

} // namespace quivela::graphs
