#include "printing/paper_sheet.h"

#include <algorithm>
#include <cmath>

#include "motion/numbers.h"
#include "printing/print_page.h"

namespace quivela::printing {

namespace {

// One line across the sheet: line breaks and tabs become blanks, and a title
// wider than `room` is cut with "…" so that it never runs off the paper.
std::string titleLine(const std::string& title, int room, const TextMeasure& measure)
{
    // More characters than any sheet holds in one line at this size.
    constexpr std::size_t kMostCharacters = 200;
    std::string line = cutText(title, kMostCharacters);
    const bool whole = line.size() == title.size();
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    if (whole && measure.width(line, kSheetTitleFont) <= room) {
        return line;
    }
    std::size_t kept = 0; // the characters before "…"
    while (cutText(line, kept).size() < line.size() &&
           measure.width(cutText(line, kept + 1) + "…", kSheetTitleFont) <= room) {
        ++kept;
    }
    return cutText(line, kept) + "…";
}

} // namespace

std::string_view paperName(Paper paper) { return paper == Paper::letter ? "letter" : "a4"; }

SheetSize paperSize(Paper paper)
{
    // A4 is 210 x 297 mm; letter 8.5 x 11 inches.
    const auto fromMillimetres = [](double mm) { return static_cast<int>(std::lround(mm / 25.4 * kSheetDotsPerInch)); };
    if (paper == Paper::letter) {
        return {816, 1056};
    }
    return {fromMillimetres(210.0), fromMillimetres(297.0)};
}

Sheet buildSheet(Paper paper, int pageWidth, int pageHeight, const std::string& title, const TextMeasure& measure)
{
    const SheetSize size = paperSize(paper);
    Sheet sheet;
    sheet.paper = paper;
    sheet.title = title;
    sheet.scene.width = size.width;
    sheet.scene.height = size.height;
    // The ground, the title and the page (and GCC 12 sees no reallocation to warn about).
    sheet.scene.primitives.reserve(3);
    sheet.scene.add(Clear{colors::black}, Style{});

    int top = kSheetMargin;
    if (!title.empty()) {
        Style style;
        style.pen = colors::white;
        style.font = kSheetTitleFont;
        const std::string line = titleLine(title, size.width - 2 * kSheetMargin, measure);
        sheet.scene.add(Text{{kSheetMargin, top}, line}, style);
        // One line of the title and half a line of space.
        top += 3 * measure.height(title, kSheetTitleFont) / 2;
    }
    const int areaWidth = size.width - 2 * kSheetMargin;
    const int areaHeight = size.height - kSheetMargin - top;
    if (pageWidth <= 0 || pageHeight <= 0 || areaHeight <= 0) {
        sheet.page = {{kSheetMargin, top}, {kSheetMargin, top}};
        return sheet;
    }
    // The side that fills its room sets the scale; the other is rounded to it.
    int width = areaWidth;
    int height = static_cast<int>(std::lround(static_cast<double>(pageHeight) * areaWidth / pageWidth));
    if (height > areaHeight) {
        height = areaHeight;
        width = static_cast<int>(std::lround(static_cast<double>(pageWidth) * areaHeight / pageHeight));
    }
    const int left = kSheetMargin + (areaWidth - width) / 2;
    sheet.page = {{left, top}, {left + width, top + height}};
    sheet.scene.add(Blit{kPageImage, sheet.page.topLeft, sheet.page.bottomRight, BlitMode::Copy}, Style{});
    return sheet;
}

} // namespace quivela::printing
