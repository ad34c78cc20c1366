#pragma once
// Five hand-typed motions kept while the data-entry window is open: a slot
// keeps the texts of the pages, and recalling it confirms them again.
#include <optional>
#include <string>

#include "motion/manual_entry.h"
#include "motion/refusal.h"

namespace quivela {

inline constexpr int kMemorySlots = 5;

struct StoreDecision {
    std::optional<Refusal> refusal; // the motion is not confirmed: nothing is stored
    bool slotInUse = false;         // ask before overwriting
};

// The first steps of storing into `slot` (1..5): remembers the slot as the one
// last chosen, refuses an unconfirmed motion and tells whether the slot is taken.
StoreDecision beginMemoryStore(MotionRecord& record, int slot, int language);

// Stores what the pages show into `slot` and updates memoryListText. The
// motion itself is not touched.
void storeMemory(const EntryPages& pages, MotionRecord& record, int slot);

// " 1 3": each occupied slot's number preceded by a blank.
std::string memoryListText(const MotionRecord& record);

// Puts the texts of `slot` back on the pages and confirms them as the manual
// page's OK does. A free slot is refused and changes nothing.
std::optional<Refusal> recallMemory(EntryPages& pages, MotionRecord& record, int slot, int language);

} // namespace quivela
