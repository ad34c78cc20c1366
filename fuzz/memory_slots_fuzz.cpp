// libFuzzer target for the data-entry pages as a user drives them: typing into
// the grids and the error fields, choosing modes, row counts and intervals,
// confirming, and storing and recalling the five memory slots. Each step is a
// byte (and a line of text where something is typed).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/motion_file.h"
#include "lab.h"
#include "motion/manual_entry.h"
#include "motion/memory_slots.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"

using namespace quivela;
using fuzz::check;

namespace {

void checkConfirmed(const MotionRecord& motion)
{
    check(motion.rowCount >= kMinDataRows && motion.rowCount <= kMaxDataRows, "a confirmed row count out of range");
    for (int row = 1; row <= motion.rowCount; ++row) {
        for (int c = 1; c <= kMotionColumns; ++c) {
            check(std::isfinite(motion.value(static_cast<MotionColumn>(c), row)), "a confirmed value is not finite");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    MotionRecord& motion = lab->motion;
    EntryPages pages = openEntryPages(motion);
    const int language = input.pick(0, 2);
    for (int step = 0; step < 64 && !input.empty(); ++step) {
        const std::uint8_t op = input.byte();
        const Measured what = (op & 0x10) != 0 ? Measured::times : Measured::positions;
        switch (op % 8) {
        case 0: {
            const auto row = static_cast<std::size_t>(input.pick(0, kMaxDataRows - 1));
            auto& column = (op & 0x20) != 0 ? pages.errorColumn(what) : pages.valueColumn(what);
            column[row] = input.line();
            break;
        }
        case 1: setDataRowCount(pages, input.pick(kMinDataRows, kMaxDataRows)); break;
        case 2: selectErrorMode(pages, what, static_cast<std::uint8_t>(input.pick(0, 3))); break;
        case 3: pages.errorField(what, (op & 0x20) != 0) = input.line(); break;
        case 4:
            pages.variableIntervals = (op & 0x20) != 0;
            pages.deltaTField = input.line();
            applyTimeIntervals(pages, motion, language);
            break;
        case 5:
            if (!confirmManualData(pages, motion, language)) {
                checkConfirmed(motion);
            }
            break;
        case 6: {
            const int slot = input.pick(1, kMemorySlots);
            // The question before overwriting a slot is answered OK.
            if (!beginMemoryStore(motion, slot, language).refusal) {
                storeMemory(pages, motion, slot);
                check(motion.memories[static_cast<std::size_t>(slot - 1)].marker == slot, "a stored slot is free");
            }
            break;
        }
        default: {
            const int slot = input.pick(1, kMemorySlots);
            const bool used = motion.memories[static_cast<std::size_t>(slot - 1)].marker != 0;
            const std::string before = files::encodeMotionFile(motion, kMotionRows);
            if (!recallMemory(pages, motion, slot, language)) {
                checkConfirmed(motion);
            } else if (!used) {
                check(files::encodeMotionFile(motion, kMotionRows) == before, "recalling a free slot changed the motion");
            }
            break;
        }
        }
        check(motion.memoryListText == memoryListText(motion), "the slot list does not show the slots");
    }
    if (motion.dataConfirmed) {
        fuzz::showEverywhere(*lab, input.byte());
    }
    return 0;
}
