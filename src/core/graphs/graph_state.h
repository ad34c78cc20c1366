#pragma once
// What each graph kind keeps between repaints: its scale record and its memory.
// It outlives the window, so a reopened window and the print preview find the
// values of the last repaint.
#include <cstdint>

namespace quivela {

struct GraphState {
    // Extremes of the last repaint. The acceleration graph keeps its largest
    // magnitude in maxValue (and minValue is unused there).
    float maxValue = 0.0F;
    float maxTime = 0.0F;
    float minValue = 0.0F;
    // The extremes as they were when the graph was stored.
    float storedMaxValue = 0.0F;
    float storedMinValue = 0.0F;
    float storedMaxTime = 0.0F;

    float timeScale = 0.0F;  // pixels per second (sx)
    float valueScale = 0.0F; // pixels per value unit (sy)
    float timeStep = 0.0F;   // distance between two ticks, in data units
    float valueStep = 0.0F;

    std::int32_t originX = 0;    // x of the value axis
    std::int32_t axisLength = 0; // length of the time axis
    std::int32_t topMargin = 0;  // y of the top of the value axis
    std::int32_t axisOffset = 0; // from topMargin down to the time axis

    bool memoryPass = false;  // drawing the picture the memory keeps
    bool graphStored = false; // a picture of this kind is in the memory

    bool operator==(const GraphState&) const = default;
};

} // namespace quivela
