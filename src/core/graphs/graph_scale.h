#pragma once
// Tick steps, scales and tick labels of the graphs.
#include <string>

namespace quivela::graphs {

struct TickStep {
    float step = 1.0F;
    int decimals = 0;
    bool operator==(const TickStep&) const = default;
};

// Applies the step table to `tick` for the maximum x: a band that holds x sets
// the step, and the three smallest bands the decimals too; x in no band
// (x <= 0.001, 1 < x <= 10, x > 1000000) leaves `tick` as it is.
void applyStepTable(double x, TickStep& tick);

// Pixels per unit, pixels / (factor * extent): `pixels` are to hold `factor`
// times `extent` units. An extent of 0 (or one that gives no usable 32-bit
// scale) leaves the scale undefined; the graph is then drawn as if the extent
// were one unit, pixels / factor.
float scaleOver(double pixels, double factor, double extent);

// A tick label: the value with `decimals` decimals, cut to 6 characters.
std::string tickLabel(double value, int decimals);

} // namespace quivela::graphs
