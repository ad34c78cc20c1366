/*
 * Keeps up to five hand-typed motions as the raw texts of the entry pages, inside the record, and
 * puts them back. A store runs in two calls: beginMemoryStore refuses an unconfirmed motion and
 * reports whether the slot is taken, then storeMemory copies the pages' texts. recallMemory writes
 * those texts back through selectErrorMode and setDataRowCount and then runs the manual
 * confirmation again. The member-pointer table lets one loop body serve positions and times.
 * slotAt throws RangeError for a slot outside 1..5.
 */
#include "motion/memory_slots.h"

#include "errors.h"
#include "motion/numbers.h"
#include "texts/entry_texts.h"
#include "texts/shell_texts.h"

namespace quivela {

namespace {

// Slot 1..5 maps to index 0..4; for example slot 3 is memories[2].
MemorySlot& slotAt(MotionRecord& record, int slot)
{
    if (slot < 1 || slot > kMemorySlots) {
        throw RangeError("memory slot " + std::to_string(slot) + " outside 1..5");
    }
    return record.memories[static_cast<std::size_t>(slot - 1)];
}

std::string cell(const std::string& text) { return cutText(text, kCellTextCapacity); }

// Pairs a Measured kind with pointers to the slot members that hold its mode, its two error fields
// and its two columns.
struct SlotTexts {
    Measured what;
    std::uint8_t MemorySlot::*mode;
    std::string MemorySlot::*absolute;
    std::string MemorySlot::*percent;
    std::array<std::string, kMotionRows> MemorySlot::*values;
    std::array<std::string, kMotionRows> MemorySlot::*errors;
};

constexpr SlotTexts kSlotTexts[] = {
    {Measured::positions, &MemorySlot::positionErrorMode, &MemorySlot::positionAbsoluteError,
     &MemorySlot::positionPercentError, &MemorySlot::positionText, &MemorySlot::positionErrorText},
    {Measured::times, &MemorySlot::timeErrorMode, &MemorySlot::timeAbsoluteError, &MemorySlot::timePercentError,
     &MemorySlot::timeText, &MemorySlot::timeErrorText},
};

} // namespace

StoreDecision beginMemoryStore(MotionRecord& record, int slot, int language)
{
    // slotAt runs first, so a slot outside 1..5 throws even when the motion is unconfirmed.
    const MemorySlot& chosen = slotAt(record, slot);
    StoreDecision decision;
    if (!record.dataConfirmed) {
        decision.refusal = Refusal{text(texts::kInvalidData, language), "", false};
        return decision;
    }
    // memoryIndex changes only after the confirmation check has passed.
    record.memoryIndex = static_cast<std::uint8_t>(slot);
    decision.slotInUse = chosen.marker != 0;
    return decision;
}

void storeMemory(const EntryPages& pages, MotionRecord& record, int slot)
{
    MemorySlot& stored = slotAt(record, slot);
    // Resetting the slot first keeps no texts from an earlier store, whether of another error mode
    // or of rows past the new count.
    stored = MemorySlot{};
    // The marker is the slot's own number, which memoryListText prints.
    stored.marker = static_cast<std::uint8_t>(slot);
    stored.rowCount = static_cast<std::uint8_t>(pages.rowCount);
    stored.deltaTText = cell(record.deltaTText);
    for (const SlotTexts& q : kSlotTexts) {
        const std::uint8_t mode = pages.errorMode(q.what);
        stored.*q.mode = mode;
        const auto& values = pages.valueColumn(q.what);
        const auto& errors = pages.errorColumn(q.what);
        // rowCount is a plain int on the pages, so the loop is also bounded by the table's 100
        // rows.
        for (int i = 1; i <= pages.rowCount && i <= kMotionRows; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            (stored.*q.values)[k] = cell(values[k]);
            // Individual error texts are kept only in mode 3; in other modes that column stays
            // empty from the reset.
            if (mode == ErrorIndividual) {
                (stored.*q.errors)[k] = cell(errors[k]);
            }
        }
        // Only the field of the active equal-error mode is stored; the other one stays empty.
        if (mode == ErrorEqualAbsolute) {
            stored.*q.absolute = cell(pages.errorField(q.what, false));
        } else if (mode == ErrorEqualPercent) {
            stored.*q.percent = cell(pages.errorField(q.what, true));
        }
    }
    record.memoryListText = memoryListText(record);
}

// For example, with slots 1 and 3 used the result is " 1 3".
std::string memoryListText(const MotionRecord& record)
{
    std::string list;
    for (const MemorySlot& slot : record.memories) {
        if (slot.marker != 0) {
            list += ' ';
            list += std::to_string(slot.marker);
        }
    }
    return cutText(list, kMemoryListCapacity);
}

std::optional<Refusal> recallMemory(EntryPages& pages, MotionRecord& record, int slot, int language)
{
    const MemorySlot stored = slotAt(record, slot);
    // memoryIndex is set even for a free slot, before the refusal.
    record.memoryIndex = static_cast<std::uint8_t>(slot);
    if (stored.marker == 0) {
        return Refusal{text(texts::kNoStoredData, language), "", false};
    }
    // This is cleared before any page changes, so a recall whose confirmation fails leaves the
    // motion unconfirmed.
    record.dataConfirmed = false;
    for (const SlotTexts& q : kSlotTexts) {
        // selectErrorMode empties the error column and resets the fields, so it must run before
        // the stored texts are written; it runs only when the mode actually differs.
        if (pages.errorMode(q.what) != stored.*q.mode) {
            selectErrorMode(pages, q.what, stored.*q.mode);
        }
    }
    // The row count is set before the copy, so the loop below covers exactly the stored rows.
    setDataRowCount(pages, stored.rowCount);
    pages.deltaTField = cutText(stored.deltaTText, kDeltaTFieldCapacity);
    for (const SlotTexts& q : kSlotTexts) {
        const std::uint8_t mode = stored.*q.mode;
        auto& values = pages.valueColumn(q.what);
        auto& errors = pages.errorColumn(q.what);
        for (int i = 1; i <= pages.rowCount; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            values[k] = (stored.*q.values)[k];
            // Unknown errors clear the column; the equal modes leave the column's texts as they
            // stand.
            if (mode == ErrorUnknown) {
                errors[k].clear();
            } else if (mode == ErrorIndividual) {
                errors[k] = (stored.*q.errors)[k];
            }
        }
        if (mode == ErrorEqualAbsolute) {
            pages.errorField(q.what, false) = stored.*q.absolute;
        } else if (mode == ErrorEqualPercent) {
            pages.errorField(q.what, true) = stored.*q.percent;
        }
    }
    // The refusal of the confirmation, if any, is returned unchanged.
    return confirmManualData(pages, record, language);
}

} // namespace quivela
