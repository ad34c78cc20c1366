#pragma once
// The one way a new motion enters the record.
#include <functional>
#include <optional>

#include "motion/motion_record.h"
#include "motion/refusal.h"

namespace quivela {

// Fills rows 1..rowCount of the motion table (and, for a motion typed by
// hand, the error modes, percentages, derived columns and precision summary),
// or refuses the motion.
using MotionWriter = std::function<std::optional<Refusal>(MotionRecord&)>;

// Every producer (the manual confirmation, the time law, a motion file, the
// rail simulation) hands its motion over through this function, which:
// 1. marks the motion as arriving: the source flags and that source's row
//    count, no conclusions, accelerations taken as non-zero, confirmed;
// 2. runs `write`; a refusal from it clears dataConfirmed and is returned, and
//    what the writer wrote stays written;
// 3. otherwise runs the motion's fitting step (with the fit texts for a motion
//    typed by hand only), sets accelerationsNonZero from the accelerations of
//    rows 1..rowCount - 2 and marks every graph for new scales.
// RangeError for a rowCount outside 0..100.
std::optional<Refusal> receiveMotion(MotionRecord& record, MotionSource source, int rowCount,
                                     const MotionWriter& write);

// A motion typed by hand whose positions and times (rows 1..record.rowCount)
// already passed every check: received with its derived quantities.
void acceptTypedMotion(MotionRecord& record);

} // namespace quivela
