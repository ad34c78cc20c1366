/*
 * Builds a page's table from the motion record's text cells and turns a table into print lines.
 * motionTable looks up the page's columns and unit through quantityColumns. Each row joins the
 * value with its error text and the time with its error text, and the rows stop at the source's
 * row count less the page index. tablePrintLines then lines up the times of the header and all
 * rows in one column.
 */
#include "motion/tables.h"

#include <algorithm>

#include "motion/numbers.h"
#include "motion/quantities.h"
#include "texts/tables_texts.h"

namespace quivela {

namespace {

// Each header is cut where the longest unit label (7 characters) would end.
struct PageHeader {
    std::string_view text;
    std::size_t capacity;
};
constexpr std::array<PageHeader, kTablePages> kHeaders{{
    {texts::kPositionHeader, 14},
    {texts::kVelocityHeader, 16},
    {texts::kAccelerationHeader, 15},
}};

// A value and its error each hold at most 9 characters, so their joined text is cut to 18.
constexpr std::size_t kJoinedCapacity = 2 * kCellTextCapacity;
constexpr std::size_t kGapAfterLongest = 7;

} // namespace

MotionTable motionTable(const MotionRecord& motion, TablePage page)
{
    const QuantityColumns& columns = quantityColumns(page);
    const PageHeader& header = kHeaders.at(static_cast<std::size_t>(page));
    MotionTable table;
    table.header.quantity = cutText(std::string(header.text) + quantityUnit(motion, page), header.capacity);
    table.header.time = std::string(texts::kTimeHeader);
    // Clamped so that a source shorter than the page's offset gives no rows instead of a negative
    // count. With 2 source rows the acceleration page gets none; with 10 the velocity page gets 9.
    const int rows = std::clamp(motion.sourceRowCount() - static_cast<int>(page), 0, kMotionRows);
    table.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        table.rows.push_back({cutText(motion.text(columns.value, r) + motion.text(columns.error, r), kJoinedCapacity),
                              cutText(motion.text(columns.time, r) + motion.text(columns.timeError, r),
                                      kJoinedCapacity)});
    }
    return table;
}

std::vector<std::string> tablePrintLines(const MotionTable& table)
{
    std::size_t longest = charCount(table.header.quantity);
    for (const TableRow& row : table.rows) {
        longest = std::max(longest, charCount(row.quantity));
    }
    std::vector<std::string> lines;
    lines.reserve(2 * (table.rows.size() + 1));
    auto print = [&](const TableRow& row) {
        // longest is at least every row's count, so this unsigned subtraction cannot wrap. With
        // longest 12 and a quantity of 5 characters, 14 blanks follow it.
        const std::size_t blanks = longest - charCount(row.quantity) + kGapAfterLongest;
        lines.push_back("\t\t" + row.quantity + std::string(blanks, ' ') + row.time);
        lines.emplace_back();
    };
    print(table.header);
    for (const TableRow& row : table.rows) {
        print(row);
    }
    return lines;
}

} // namespace quivela
