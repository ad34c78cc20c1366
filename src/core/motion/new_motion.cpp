/*
 * This is the single path by which a new motion enters the record. receiveMotion resets the source
 * flags and the arriving source's row count, then runs the producer's writer. On success it
 * rescans the accelerations, fits the motion and marks every graph for new scales.
 * acceptTypedMotion wraps receiveMotion for a hand-typed motion that has already passed its
 * checks.
 */
#include "motion/new_motion.h"

#include <string>

#include "errors.h"
#include "motion/derived.h"
#include "motion/fit.h"

namespace quivela {

std::optional<Refusal> receiveMotion(MotionRecord& record, MotionSource source, int rowCount,
                                     const MotionWriter& write)
{
    // The range is checked before any field changes, so a bad count leaves the record as it was.
    if (rowCount < 0 || rowCount > kMotionRows) {
        throw RangeError("new motion of " + std::to_string(rowCount) + " rows");
    }
    const auto rows = static_cast<std::uint8_t>(rowCount);
    // These assignments leave at most one flag set, and none for a manual motion.
    record.sourceTimeLaw = source == MotionSource::timeLaw;
    record.sourceSimulation = source == MotionSource::simulation;
    record.sourceFile = source == MotionSource::file;
    // Only the arriving source's count is written; the other counts keep their earlier values.
    switch (source) {
    case MotionSource::manual: record.rowCount = rows; break;
    case MotionSource::timeLaw: record.lawRowCount = rows; break;
    case MotionSource::simulation: record.simulationRowCount = rows; break;
    case MotionSource::file: record.fileRowCount = rows; break;
    }
    // The law found for the old motion must not be drawn on the new one.
    record.conclusionsReady = false;
    record.accelerationsNonZero = true;
    record.dataConfirmed = true;

    // The writer runs with the motion already marked confirmed; a refusal undoes only
    // dataConfirmed.
    if (std::optional<Refusal> refusal = write(record)) {
        record.dataConfirmed = false;
        return refusal;
    }

    record.accelerationsNonZero = true;
    // With rowCount 8 this checks rows 1..6; with 2 rows or fewer the loop does not run and the
    // flag stays true.
    for (int row = 1; row <= rowCount - 2; ++row) {
        if (record.value(MotionColumn::acceleration, row) == 0.0F) {
            record.accelerationsNonZero = false;
        }
    }
    // The last argument makes the fit texts be written only for a motion typed by hand.
    runMotionFits(record, rowCount, source == MotionSource::manual);
    record.rescalePositionGraph = true;
    record.rescaleVelocityGraph = true;
    record.rescaleAccelerationGraph = true;
    return std::nullopt;
}

void acceptTypedMotion(MotionRecord& record)
{
    // The writer never refuses, so the result of receiveMotion is dropped.
    receiveMotion(record, MotionSource::manual, record.rowCount, [](MotionRecord& r) {
        computeDerivedQuantities(r);
        return std::optional<Refusal>();
    });
}

} // namespace quivela
