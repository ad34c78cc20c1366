#pragma once
// An ideal motion of constant acceleration, s = s0 + v0 t + a t² / 2, sampled
// once per second.
#include <optional>

#include "motion/manual_entry.h"
#include "motion/refusal.h"

namespace quivela {

// The time-law page's OK (handler formulaClick). Reads the three values and
// the number of positions (held to 4..99) from the pages. A value that does not read, a negative s0 or
// v0, a body that never moves forward (a <= 0 with v0 = 0) or a position that
// does not fit a 32-bit float is refused and leaves the motion table as it was.
std::optional<Refusal> confirmTimeLaw(EntryPages& pages, MotionRecord& record, int language);

} // namespace quivela
