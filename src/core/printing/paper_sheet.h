#pragma once
// A sheet of paper to hand out: an optional header line (a student's name, a
// class, a date) and the composed print page below it, scaled to fit inside
// the margins with its proportions kept.
#include <string>
#include <string_view>

#include "scene/scene.h"

namespace quivela::printing {

enum class Paper : std::uint8_t { a4, letter };

// "a4" or "letter".
std::string_view paperName(Paper paper);

// A sheet is measured in 1/96 inch, the unit the page and its fonts are
// measured in, so the page's text keeps its proportions to its lines.
inline constexpr int kSheetDotsPerInch = 96;

// Clear of the edge where a printer cannot print: 12 mm.
inline constexpr int kSheetMargin = 45;

inline constexpr Font kSheetTitleFont{12, true, false};

// The paper's size in sheet units: A4 794 x 1123, letter 816 x 1056.
struct SheetSize {
    int width = 0;
    int height = 0;
};
SheetSize paperSize(Paper paper);

struct Sheet {
    Paper paper = Paper::a4;
    std::string title;
    // In screen colours like every Scene (the print colours invert them): the
    // paper, the title and the page as a Blit of kPageImage into `page`.
    Scene scene;
    Rectangle page;
};

// The sheet for a composed page of pageWidth x pageHeight. The page is centred
// across the sheet and starts below the title (at the top margin without
// one); the title is one line, cut with "…" where it would pass the margin.
Sheet buildSheet(Paper paper, int pageWidth, int pageHeight, const std::string& title, const TextMeasure& measure);

} // namespace quivela::printing
