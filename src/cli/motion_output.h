#pragma once
// The motion record as the headless commands print it.
#include <ostream>

#include "cli/json_writer.h"
#include "motion/motion_record.h"

namespace quivela::cli {

// "manual", "timeLaw", "simulation" or "file", and its index in that order.
const char* motionSource(const MotionRecord& motion);
std::size_t sourceIndex(const MotionRecord& motion);

// The value of the "motion" key: the record after the source's row count was taken.
void writeMotionJson(JsonWriter& json, const MotionRecord& motion);

// The three tables and the fits, for a person, in `language`.
void printMotionText(std::ostream& out, const MotionRecord& motion, int language);

} // namespace quivela::cli
