/*
 * Picks a tick step by the magnitude band of an axis maximum, derives a 32-bit pixels-per-unit
 * scale that falls back to pixels/factor when the extent cannot give one, and formats tick labels.
 */
#include "graphs/graph_scale.h"

#include <cmath>
#include <limits>

#include "motion/numbers.h"

namespace quivela::graphs {

namespace {

struct Band {
    double above;
    double upTo;
    float step;
    int decimals; // -1: leaves the decimals
};

constexpr Band kBands[] = {
    {0.001, 0.01, 0.001F, 3},         {0.01, 0.1, 0.01F, 2},           {0.1, 1.0, 0.1F, 1},
    {10.0, 100.0, 10.0F, -1},         {100.0, 1000.0, 100.0F, -1},     {1000.0, 10000.0, 1000.0F, -1},
    {10000.0, 100000.0, 10000.0F, -1}, {100000.0, 1000000.0, 100000.0F, -1},
};

} // namespace

void applyStepTable(double x, TickStep& tick)
{
    for (const Band& band : kBands) {
        // The first band with above < x <= upTo wins. Example: x = 0.05 sets step 0.01 and 2
        // decimals; x = 500 sets step 100 and leaves the decimals as they were.
        if (x > band.above && x <= band.upTo) {
            tick.step = band.step;
            if (band.decimals >= 0) {
                tick.decimals = band.decimals;
            }
            return;
        }
    }
}

float scaleOver(double pixels, double factor, double extent)
{
    // The fallback scale: the extent taken as one unit.
    const auto unit = static_cast<float>(pixels / factor);
    if (extent == 0.0 || !std::isfinite(extent)) {
        return unit;
    }
    const double scale = pixels / (factor * extent);
    // A scale outside float range would not survive the narrowing, so it falls back as well.
    if (!std::isfinite(scale) || std::abs(scale) > static_cast<double>(std::numeric_limits<float>::max())) {
        return unit;
    }
    const auto narrow = static_cast<float>(scale);
    // A scale too small for a float narrows to 0, which would collapse the picture; the fallback
    // is used instead.
    return narrow == 0.0F ? unit : narrow;
}

std::string tickLabel(double value, int decimals) { return cutText(fixText(value, 1, decimals), 6); }

} // namespace quivela::graphs
