#pragma once
// Whether a fitted straight line passes through every point within its error,
// and the question put to the student when one or two points miss it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quivela::conclusions {

// The panel of the conclusions window holds six labels.
inline constexpr int kPanelLabels = 6;
using PanelTexts = std::array<std::string, kPanelLabels>;

enum class LineTest : std::uint8_t { position, velocity };

// A point outside its band: its row (from 1), the line's value there and the
// band the data allow, shown without the smallness floor.
struct LineException {
    int row = 0;
    float predicted = 0.0F;
    float low = 0.0F;
    float high = 0.0F;
};

// What the student is asked when one or two points miss the line.
struct LineQuestion {
    LineTest test = LineTest::position;
    std::string text;
    std::vector<LineException> exceptions; // one or two, in row order
    PanelTexts labels;                     // the panel shown beside the question
    int panelWidthUnits = 65;              // widths of "a" in the window's font
    int panelHeightUnits = 8;              // heights of "A" in the window's font
};

// Answers a question: true when the student pressed "OK".
using AskQuestion = std::function<bool(const LineQuestion&)>;

// Abscissa, ordinate and their absolute errors, rows from index 0.
struct LineColumns {
    std::span<const float> x;
    std::span<const float> y;
    std::span<const float> xError;
    std::span<const float> yError;
};

struct LineCheck {
    bool withinErrors = false;
    std::vector<int> exceptionRows;       // every point outside its band, from 1
    float narrowestBand = 0.0F;           // half-widths of the bands, as tested
    float widestBand = 0.0F;
    std::optional<LineQuestion> question; // set when the student was asked
    bool answer = false;                  // the student's answer, when asked
};

// Tests `count` points (at most the columns' length) against the line
// slope * x + intercept. The band of a point is |ey| + |slope * ex|, never
// narrower than the smallness threshold; a point on its band's edge is inside.
// No exception passes, three or more fail, one or two ask `ask`.
LineCheck checkLineWithinErrors(const LineColumns& columns, float slope, float intercept, int count, LineTest test,
                                int language, const AskQuestion& ask);

} // namespace quivela::conclusions
