#pragma once
// What a data logger writes: a sensor at 50 Hz started at t = 2 s, 500 rows of
// time and position in metres, tab-separated, below the given header lines.
#include <cstdio>
#include <string>

namespace quivela::test {

inline std::string sensorFile(const std::string& header)
{
    std::string text = header;
    for (int i = 0; i < 500; ++i) {
        const double t = 2.0 + 0.02 * i;
        char row[64];
        std::snprintf(row, sizeof row, "%.2f\t%.4f\n", t, 0.2 + 0.5 * (t - 2.0) * (t - 2.0) + 0.1 * (t - 2.0));
        text += row;
    }
    return text;
}

} // namespace quivela::test
