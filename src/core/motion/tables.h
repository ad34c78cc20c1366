#pragma once
// The three tables of a motion (position, velocity and acceleration against
// time, each value with its error) and their print as plain text lines.
#include <array>
#include <string>
#include <vector>

#include "motion/motion_record.h"

namespace quivela {

// The pages in their order; a page's index is also how many rows its table
// has fewer than the motion.
enum TablePage : int { TablePositionTime = 0, TableVelocityTime = 1, TableAccelerationTime = 2 };
inline constexpr int kTablePages = 3;

struct TableRow {
    std::string quantity; // column 0: value and error
    std::string time;     // column 2: time and error
};

struct MotionTable {
    TableRow header;
    std::vector<TableRow> rows; // rows 1..rowCount - page; empty when the motion has no such rows
};

// The table of `page` for the rows of the motion's source (sourceRowCount).
// Headers stay Italian in every language.
MotionTable motionTable(const MotionRecord& motion, TablePage page);

// The lines that print the header and every row of a table: two tabs, the
// quantity, blanks up to the column where every time starts (seven past the
// longest quantity), the time; each line is followed by an empty one.
std::vector<std::string> tablePrintLines(const MotionTable& table);

} // namespace quivela
