#pragma once
// Velocities, accelerations, their times and errors and the precision summary
// of a hand-entered motion whose positions and times passed every check.
#include <cstdint>
#include <span>

#include "motion/motion_record.h"

namespace quivela {

// The smallness threshold, a 32-bit float (9.99999975e-05).
inline constexpr float kEpsilon = 0.0001F;

struct ColumnPrecision {
    std::uint8_t decimals = 0;
    float meanError = 0.0F;
};

// Decimals that suit a column and its mean absolute error (0 when the errors
// are unknown).
ColumnPrecision columnPrecision(std::span<const float> values, std::span<const float> errors, int count);

// The decimals and mean errors of the positions (n rows), the velocities
// (n - 1) and the accelerations (n - 2), from the record's columns.
void computePrecisionSummary(MotionRecord& record, int n);

// Fills columns 5..12 and the precision summary from the positions and times
// of rows 1..rowCount, as the manual confirmation does before its motion
// arrives (receiveMotion then fits it). Any rowCount 0..100 is accepted: with
// fewer than 3 rows the velocity or acceleration columns are simply not filled.
void computeDerivedQuantities(MotionRecord& record);

} // namespace quivela
