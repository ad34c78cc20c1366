#pragma once
// The process-wide state of one running Quivela: the motion and the shell's
// shared values. The application owns one; every window and command gets it.
#include <array>
#include <cstdint>

#include "graphs/graph_state.h"
#include "motion/motion_record.h"
#include "texts/texts.h"

namespace quivela {

// The nine tool windows, by their index in windowAvailable.
enum WindowKind : int {
    WindowDataEntry = 0,
    WindowGuide = 1,
    WindowTables = 2,
    WindowPositionGraph = 3,
    WindowVelocityGraph = 4,
    WindowAccelerationGraph = 5,
    WindowConclusions = 6,
    WindowSimulation = 7,
    WindowPrintPreview = 8,
};
inline constexpr int kWindowKinds = 9;

// The three graph kinds, in the order of their shared images (1-3, 5-7, 9-11).
enum GraphKind : int { GraphPosition = 0, GraphVelocity = 1, GraphAcceleration = 2 };

// "W:" names who writes a field, "R:" who reads it.
struct Lab {
    // The one motion; see MotionRecord for its fields.
    MotionRecord motion;

    // The interface language (Italian, English, French).
    // W: the main window at start (locale, then the settings file) and its
    // language menu; the headless --lang. R: every text shown or printed.
    std::uint8_t language = English;
    // 1 = a window of that kind may be created, 0 = one is open.
    // W: the main window opening one, the tool window releasing its kind.
    // R: the main window and the file commands (which window to reuse).
    std::array<std::uint8_t, kWindowKinds> windowAvailable{1, 1, 1, 1, 1, 1, 1, 1, 1};

    // ---- Printing and scales.
    // W: the print-size dialog; the settings file at start. R: the print page, the report.
    std::uint8_t printSize = 8;       // 1..16
    std::uint8_t storedPrintSize = 8; // the value last read from or written to the settings file
    // W: the scale dialog. R: the graphs' frame (the stored graph's extremes
    // instead of the motion's own).
    std::uint8_t scalePolicy = 0;     // 0 own scales per motion, 1 the stored graph's scales

    // ---- Screen metrics, in pixels. W: the main window at start (the headless
    // simulate takes its own). R: the window layouts (data entry, graphs,
    // simulation, end window).
    int screenWidth = 0;
    int screenHeight = 0;
    int barHeight = 0;
    int controlHeight = 0;
    int controlInset = 0;

    // ---- Graph memory and scales, one per graph kind.
    // W: the main window resets showCurrent at start; the graph window's memory
    // buttons toggle it and store the picture. R: the graph windows.
    std::array<bool, 3> showCurrent{true, true, true};
    // W: the graph window, from the frame of each rebuild and at its memory
    // store. R: the next frame of that kind (kept scales), the headless graph.
    std::array<GraphState, 3> graphs{};
};

} // namespace quivela
