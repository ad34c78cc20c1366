#pragma once
// The classification of the current motion (uniform, uniformly accelerated or
// varied) and its laws, written back into the motion record.
#include <array>
#include <string>
#include <vector>

#include "conclusions/line_check.h"
#include "motion/motion_record.h"

namespace quivela::conclusions {

enum class Outcome : std::uint8_t {
    refused,      // the motion is not confirmed; the record is untouched
    tooFewPoints, // fewer than 3 positions, or every velocity at one time
    classified,
};

struct AskedQuestion {
    LineTest test = LineTest::position;
    std::vector<LineException> exceptions;
    bool answer = false;
};

// One line test as it ran.
struct TestRun {
    LineTest test = LineTest::position;
    float slope = 0.0F;
    float intercept = 0.0F;
    int points = 0;
    LineCheck check;
};

struct PanelLabel {
    std::string text;
    bool visible = true;
};

// The conclusions panel as the window shows it after an evaluation.
struct ConclusionsPanel {
    std::array<PanelLabel, kPanelLabels> labels;
    int widthUnits = 45;  // widths of "a" in the window's font
    int heightUnits = 5;  // heights of the first label
};

struct Conclusions {
    Outcome outcome = Outcome::refused;
    ConclusionsPanel panel;
    std::vector<AskedQuestion> questions; // in the order asked, at most two
    std::vector<TestRun> tests;           // in the order run: position, then velocity
};

// Evaluates the motion from scratch, asking `ask` whenever one or two points
// miss a line. Writes motionKind, the law (lawA, lawV0, lawS0), the error of an
// accelerated motion's acceleration into meanAccelerationError, the eight
// conclusionLines, the rows outside each test's band and conclusionsReady. Takes the row count of the motion's
// source first, as the tables and the graphs do.
Conclusions evaluateConclusions(MotionRecord& motion, int language, const AskQuestion& ask);

// The law lines under the kind and the title, as written from the record's
// conclusion lines and law: two for a uniform motion, three or four for an
// accelerated one, none for a varied one. The print page uses them too.
std::vector<std::string> lawTexts(const MotionRecord& motion);

} // namespace quivela::conclusions
