/*
 * Composes the printed page as a Scene 2W wide and 4H high for a W x H preview client, and gives
 * the geometry of the preview window and the printer target. buildPrintPage adds a black Clear
 * first so every later primitive draws over it. After that come the graph blits, the title, the
 * three tables one H apart, and the conclusions only when the record has them ready. Every
 * position is an integer fraction of W or H.
 */
#include "printing/print_page.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "conclusions/conclusions.h"
#include "motion/quantities.h"
#include "motion/tables.h"
#include "texts/print_texts.h"

namespace quivela::printing {

namespace {

Style pageStyle(const Font& font)
{
    Style style;
    style.pen = colors::white;
    style.font = font;
    return style;
}

// Real to pixel: nearest, halves to even; far beyond any device it is clamped.
int toPixel(long double value)
{
    // Negative values clamp to 0; with the default rounding mode 261.5 becomes 262 and 262.5 stays
    // 262.
    return static_cast<int>(std::clamp(std::nearbyint(value), 0.0L, static_cast<long double>(INT_MAX)));
}

struct TablePlace {
    TablePage page;
    std::string_view header;
    int headerTopQuarters; // header at (n H) div 4
};

constexpr std::array<TablePlace, kTablePages> kTablePlaces{{
    {TablePositionTime, texts::kPagePositionHeader, 1},
    {TableVelocityTime, texts::kPageVelocityHeader, 5},
    {TableAccelerationTime, texts::kPageAccelerationHeader, 9},
}};

void addGraphs(Scene& scene, const PageView& view)
{
    const int W = view.width;
    const int H = view.height;
    for (std::size_t kind = 0; kind < view.graphSizes.size(); ++kind) {
        const ImageSize size = view.graphSizes[kind];
        if (size.width <= 0 || size.height <= 0) {
            continue;
        }
        // Graph k sits at 9W/10 and (8k + 1)H/8, one H apart: for 523 x 367 the tops are 45, 412
        // and 779 at x 470, and the blit keeps the graph's logical size.
        const Point at{9 * W / 10, (8 * static_cast<int>(kind) + 1) * H / 8};
        scene.add(Blit{printImage(static_cast<GraphKind>(kind)), at, {at.x + size.width, at.y + size.height}, BlitMode::Copy},
                  Style{});
    }
}

std::array<int, 3> addTables(Scene& scene, const MotionRecord& motion, const PageView& view,
                             const TextMeasure& measure)
{
    const int W = view.width;
    const int H = view.height;
    const Style style = pageStyle(kTableFont);
    const int lineHeight = measure.height("A", kTableFont);
    const int r = std::min(motion.sourceRowCount(), kPageRows);
    std::array<int, 3> written{};
    for (const TablePlace& place : kTablePlaces) {
        const int top = place.headerTopQuarters * H / 4;
        scene.add(Text{{W / 10, top}, std::string(place.header) + quantityUnit(motion, place.page)}, style);
        scene.add(Text{{W / 2, top}, std::string(texts::kPageTimeHeader)}, style);
        const MotionTable table = motionTable(motion, place.page);
        // A table loses as many rows as its page value: with 20 source rows r is 15, and page
        // value 2 gives 13. The clamp keeps the count between 0 and the table's size.
        const int rows = std::clamp(r - static_cast<int>(place.page), 0, static_cast<int>(table.rows.size()));
        for (int i = 1; i <= rows; ++i) {
            const TableRow& row = table.rows[static_cast<std::size_t>(i - 1)];
            // Row i lies i + 1 lines under the header, leaving one blank line: with 13-pixel lines
            // the first row is 26 pixels down.
            const int y = top + lineHeight * (i + 1);
            scene.add(Text{{W / 10, y}, row.quantity}, style);
            scene.add(Text{{W / 2, y}, row.time}, style);
        }
        written[static_cast<std::size_t>(place.page)] = rows;
    }
    return written;
}

void addConclusions(Scene& scene, const MotionRecord& motion, const PageView& view, const TextMeasure& measure)
{
    const Style style = pageStyle(kConclusionFont);
    const int lineHeight = measure.height("A", kConclusionFont);
    // conclusionLines must hold at least two entries; the first line's width centres it on x = W,
    // the page's middle, and the other lines share its left edge.
    const std::string& kind = motion.conclusionLines[0];
    const int x = view.width - measure.width(kind, kConclusionFont) / 2;
    // y0 = 17H/5, e.g. 1247 for H = 367; the first line sits two lines above it, and law i sits
    // 2(i + 1) lines below, double-spaced.
    const int y0 = 17 * view.height / 5;
    scene.add(Text{{x, y0 - 2 * lineHeight}, kind}, style);
    scene.add(Text{{x, y0}, motion.conclusionLines[1]}, style);
    const std::vector<std::string> laws = conclusions::lawTexts(motion);
    for (std::size_t i = 0; i < laws.size(); ++i) {
        scene.add(Text{{x, y0 + 2 * static_cast<int>(i + 1) * lineHeight}, laws[i]}, style);
    }
}

} // namespace

PrintPage buildPrintPage(const MotionRecord& motion, const PageView& view, const TextMeasure& measure)
{
    PrintPage page;
    Scene& scene = page.scene;
    scene.width = 2 * view.width;
    scene.height = 4 * view.height;
    scene.add(Clear{colors::black}, Style{});
    addGraphs(scene, view);

    const Style title = pageStyle(kTitleFont);
    const std::string name(texts::kPageTitle);
    scene.add(Text{{view.width - measure.width(name, kTitleFont) / 2, view.height / 15}, name}, title);

    page.tableRows = addTables(scene, motion, view, measure);
    if (motion.conclusionsReady) {
        addConclusions(scene, motion, view, measure);
        page.conclusions = true;
    }
    return page;
}

Rectangle previewRect(int width, int height)
{
    // The left half of the window below a 30-pixel top margin: for width 523 the right edge is
    // toPixel(261.5) = 262.
    return Rectangle{{5, 30}, {toPixel(static_cast<long double>(width) / 2.0L), height}};
}

NotePlaces notePlaces(int width, int height, int previewNoteWidth, int printerNoteWidth)
{
    const int middle = 3 * width / 4;
    return NotePlaces{{middle - previewNoteWidth / 2, height / 3}, {middle - printerNoteWidth / 2, 3 * height / 4}};
}

Rectangle printTarget(int width, int height, int printSize)
{
    // The products are taken in long long before scaling; e.g. 523 x 367 at size 4 gives 1067 by
    // 1908 (2092 * 0.51, 1468 * 1.3).
    const long long wk = static_cast<long long>(width) * printSize;
    const long long hk = static_cast<long long>(height) * printSize;
    return Rectangle{{0, 0}, {toPixel(static_cast<long double>(wk) * 0.51L), toPixel(static_cast<long double>(hk) * 1.3L)}};
}

} // namespace quivela::printing
