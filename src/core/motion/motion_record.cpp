/*
 * Range-checked access to the motion table, plus the current motion's source and row count read
 * from the source flags, and the unit labels. Rows are numbered from 1 and map to index row - 1;
 * columns map through columnIndex.
 */
#include "motion/motion_record.h"

#include "errors.h"
#include "motion/numbers.h"

namespace quivela {

namespace {

// Row 1 gives index 0 and row 100 gives index 99; row 0 or 101 throws RangeError.
std::size_t rowIndex(int row)
{
    if (row < 1 || row > kMotionRows) {
        throw RangeError("motion table row " + std::to_string(row) + " outside 1..100");
    }
    return static_cast<std::size_t>(row - 1);
}

} // namespace

const std::string& MotionRecord::text(MotionColumn column, int row) const
{
    return cellText[columnIndex(column)][rowIndex(row)];
}

float MotionRecord::value(MotionColumn column, int row) const
{
    return cellValue[columnIndex(column)][rowIndex(row)];
}

float& MotionRecord::value(MotionColumn column, int row)
{
    return cellValue[columnIndex(column)][rowIndex(row)];
}

void MotionRecord::setText(MotionColumn column, int row, std::string_view text)
{
    cellText[columnIndex(column)][rowIndex(row)] = cutText(text, kCellTextCapacity);
}

void MotionRecord::setCell(MotionColumn column, int row, std::string_view text, float value)
{
    // Only the text is cut to the cell capacity; the number is stored as given.
    setText(column, row, text);
    cellValue[columnIndex(column)][rowIndex(row)] = value;
}

// With sourceFile set the result is fileRowCount, whatever the other flags say; with no flag set
// it is rowCount.
int MotionRecord::sourceRowCount() const
{
    switch (source()) {
    case MotionSource::file: return fileRowCount;
    case MotionSource::simulation: return simulationRowCount;
    case MotionSource::timeLaw: return lawRowCount;
    case MotionSource::manual: break;
    }
    return rowCount;
}

MotionSource MotionRecord::source() const
{
    // A later flag of the order time law, simulation, file overrides an earlier one.
    if (sourceFile) {
        return MotionSource::file;
    }
    if (sourceSimulation) {
        return MotionSource::simulation;
    }
    if (sourceTimeLaw) {
        return MotionSource::timeLaw;
    }
    return MotionSource::manual;
}

void MotionRecord::setUnits(bool si)
{
    // Only the labels change; no cell value is converted.
    lengthUnit = si ? "(m)" : "(cm)";
    velocityUnit = si ? "(m/s)" : "(cm/s)";
    accelerationUnit = si ? "(m/s²)" : "(cm/s²)";
}

} // namespace quivela
