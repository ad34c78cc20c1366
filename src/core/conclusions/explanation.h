#pragma once
// The explanation of a verdict ("Why?"): how the conclusions reached it, in
// plain sentences a student can retell.
#include <string>
#include <vector>

#include "conclusions/conclusions.h"
#include "motion/motion_record.h"

namespace quivela::conclusions {

// The sentences for `conclusions`, the result of evaluateConclusions on
// `motion` (the record as that evaluation left it): which test decided, the
// band each test used and the line it surrounds, how many points lay outside
// and which rows, what the student's answer changed, whether a straight line
// passes through every error box, the line's R², and the verdict. None for a
// refused evaluation.
std::vector<std::string> explainConclusions(const MotionRecord& motion, const Conclusions& conclusions,
                                            int language);

} // namespace quivela::conclusions
