/*
 * Tests the five memory slots of a motion. beginMemoryStore decides whether slot n, counted from
 * 1, may take the motion: it refuses an unconfirmed one and reports a slot in use. storeMemory
 * then copies the page texts into record.memories[n − 1], and recallMemory copies a slot back into
 * the pages and confirms it again. Each test starts from a motion of squares confirmed through
 * confirmManualData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "motion/memory_slots.h"
#include "texts/texts.h"

namespace quivela {
namespace {

using C = MotionColumn;

struct Desk {
    MotionRecord record;
    EntryPages pages;
};

// A confirmed hand-typed motion of `rows` positions 0, 1, 4, 9, ...
Desk confirmedDesk(int rows)
{
    Desk d;
    d.pages = openEntryPages(d.record);
    setDataRowCount(d.pages, rows);
    for (int i = 0; i < rows; ++i) {
        d.pages.positionText[static_cast<std::size_t>(i)] = std::to_string(i * i);
    }
    // EXPECT rather than ASSERT, because googletest's fatal assertions work only in functions
    // returning void.
    EXPECT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    return d;
}

void store(Desk& d, int slot)
{
    const StoreDecision decision = beginMemoryStore(d.record, slot, Italian);
    ASSERT_FALSE(decision.refusal.has_value());
    // storeMemory runs only after beginMemoryStore has accepted the slot.
    storeMemory(d.pages, d.record, slot);
}

TEST(MemorySlotsTest, StoringListsTheOccupiedSlots)
{
    Desk d = confirmedDesk(8);
    EXPECT_EQ(memoryListText(d.record), "");
    store(d, 2);
    store(d, 4);
    // The list names the occupied slots in slot order, each after a space; memoryIndex is the slot
    // stored last.
    EXPECT_EQ(d.record.memoryListText, " 2 4");
    EXPECT_EQ(d.record.memoryIndex, 4);
    store(d, 1);
    store(d, 3);
    store(d, 5);
    EXPECT_EQ(d.record.memoryListText, " 1 2 3 4 5"); // exactly the 10 characters it may hold

    // The second store into a slot asks first.
    const StoreDecision again = beginMemoryStore(d.record, 2, Italian);
    EXPECT_FALSE(again.refusal.has_value());
    // A slot in use is not a refusal; slotInUse lets the caller ask before overwriting.
    EXPECT_TRUE(again.slotInUse);
}

TEST(MemorySlotsTest, AnUnconfirmedMotionIsNotStored)
{
    Desk d = confirmedDesk(8);
    d.record.dataConfirmed = false;
    const StoreDecision decision = beginMemoryStore(d.record, 3, French);
    ASSERT_TRUE(decision.refusal.has_value());
    EXPECT_EQ(decision.refusal->shownFirst(), "données non valides ou non confirmées");
    EXPECT_EQ(decision.refusal->shownSecond(), "");
    // Slot 3 is memories[2]; it stays free, and the last-stored index stays 0.
    EXPECT_EQ(d.record.memories[2].marker, 0);
    EXPECT_EQ(d.record.memoryIndex, 0);
}

TEST(MemorySlotsTest, StoreKeepsTheTextsOfTheSelectedModes)
{
    Desk d = confirmedDesk(4);
    selectErrorMode(d.pages, Measured::times, ErrorIndividual);
    // The fifth text is in a hidden row of the four-row page and is stored empty.
    d.pages.timeErrorText = {"0.1", "0.2", "0.3", "0.4", "hidden"};
    d.pages.positionText[0] = "0123456789012"; // more than a slot's 9 characters
    store(d, 1);
    const MemorySlot& slot = d.record.memories[0];
    EXPECT_EQ(slot.marker, 1);
    EXPECT_EQ(slot.rowCount, 4);
    EXPECT_EQ(slot.positionErrorMode, ErrorEqualAbsolute);
    // Only the field of the selected mode is kept; the percentage field and the position error
    // column come out empty.
    EXPECT_EQ(slot.positionAbsoluteError, "0.5");
    EXPECT_EQ(slot.positionPercentError, "");
    EXPECT_EQ(slot.timeErrorMode, ErrorIndividual);
    EXPECT_EQ(slot.timeErrorText[3], "0.4");
    EXPECT_EQ(slot.timeErrorText[4], "");
    EXPECT_EQ(slot.positionErrorText[0], "");
    // The slot holds page texts, not the record's: the position edited after confirmation is kept,
    // cut to nine characters.
    EXPECT_EQ(slot.positionText[0], "012345678");
    EXPECT_EQ(slot.timeText[3], "3.00");
    EXPECT_EQ(slot.deltaTText, "1.0000");
}

TEST(MemorySlotsTest, RecallingAFreeSlotChangesNothing)
{
    Desk d = confirmedDesk(8);
    store(d, 2);
    store(d, 4);
    const EntryPages before = d.pages;
    // Slot 3 was never stored, so the recall is refused and the pages and confirmation stay as
    // they were.
    const std::optional<Refusal> refusal = recallMemory(d.pages, d.record, 3, Italian);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->shownFirst(), "non sono presenti dati");
    EXPECT_EQ(refusal->shownSecond(), "");
    EXPECT_TRUE(d.record.dataConfirmed);
    EXPECT_EQ(d.pages.positionText, before.positionText);
    EXPECT_EQ(d.pages.rowCount, before.rowCount);

    // A window opened afresh has every slot free.
    openEntryPages(d.record);
    EXPECT_TRUE(recallMemory(d.pages, d.record, 2, Italian).has_value());
    // Slot numbers outside 1 to 5 throw instead of refusing.
    EXPECT_THROW(recallMemory(d.pages, d.record, 6, Italian), RangeError);
}

TEST(MemorySlotsTest, RecallPutsTheEntriesBackAndConfirmsThem)
{
    Desk d = confirmedDesk(12);
    selectErrorMode(d.pages, Measured::positions, ErrorEqualPercent);
    d.pages.positionPercentError = "3";
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    store(d, 5);

    // Another motion of 8 rows with other modes takes the pages.
    setDataRowCount(d.pages, 8);
    selectErrorMode(d.pages, Measured::positions, ErrorIndividual);
    selectErrorMode(d.pages, Measured::times, ErrorUnknown);
    for (std::size_t i = 0; i < 8; ++i) {
        d.pages.positionText[i] = std::to_string(10 * i);
        d.pages.positionErrorText[i] = "0.5";
    }
    d.pages.positionText[0] = "0";
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    ASSERT_EQ(d.record.rowCount, 8);

    // The recall restores the twelve rows, both modes and their fields, and confirms them,
    // replacing the eight-row motion.
    EXPECT_FALSE(recallMemory(d.pages, d.record, 5, Italian).has_value());
    EXPECT_EQ(d.pages.rowCount, 12);
    EXPECT_EQ(d.pages.shownRows, 12);
    EXPECT_EQ(d.pages.positionErrorMode, ErrorEqualPercent);
    EXPECT_EQ(d.pages.positionPercentError, "3");
    EXPECT_EQ(d.pages.timeErrorMode, ErrorEqualPercent);
    EXPECT_EQ(d.pages.timePercentError, "2.0");
    EXPECT_EQ(d.pages.positionText[11], "121");
    EXPECT_EQ(d.record.rowCount, 12);
    EXPECT_TRUE(d.record.dataConfirmed);
    EXPECT_EQ(d.record.text(C::position, 12), "121");
    // Three percent of the last position, 121, is 3.63.
    EXPECT_EQ(d.record.text(C::positionError, 12), " ± 3.63");
    EXPECT_EQ(d.record.memoryIndex, 5);
}

TEST(MemorySlotsTest, ARecalledMotionThatNoLongerPassesGetsItsMessage)
{
    Desk d = confirmedDesk(8);
    d.pages.positionText[1] = "abc"; // edited after the confirmation, before storing
    // Storing is still allowed because the record stays confirmed; only the recall checks the
    // texts again.
    store(d, 1);
    const std::optional<Refusal> refusal = recallMemory(d.pages, d.record, 1, Italian);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->shownSecond(), "2° posizione non è definito");
    EXPECT_FALSE(d.record.dataConfirmed);
}

} // namespace
} // namespace quivela
