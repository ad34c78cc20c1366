// libFuzzer target for the time-law page: three typed values and the number
// of positions (one line each), then everything that shows the motion made.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/motion_file.h"
#include "lab.h"
#include "motion/manual_entry.h"
#include "motion/time_law.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"

using namespace quivela;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    MotionRecord& motion = lab->motion;
    EntryPages pages = openEntryPages(motion);
    const std::uint8_t pick = input.byte();
    pages.lawPositions = static_cast<std::int8_t>(input.byte()); // beyond 4..99 too, as a spinner never gives
    pages.si = (pick & 8) != 0;
    for (std::string& value : pages.lawTexts) {
        value = input.line();
    }
    const std::string before = files::encodeMotionFile(motion, kMotionRows);
    if (confirmTimeLaw(pages, motion, pick % 3)) {
        check(!motion.dataConfirmed, "a refused law left the motion confirmed");
        check(files::encodeMotionFile(motion, kMotionRows) == before, "a refused law changed the motion table");
        return 0;
    }
    check(motion.lawRowCount >= kMinLawRows && motion.lawRowCount <= kMaxLawRows, "a law row count out of range");
    for (int row = 1; row <= motion.lawRowCount; ++row) {
        for (int c = 1; c <= kMotionColumns; ++c) {
            check(std::isfinite(motion.value(static_cast<MotionColumn>(c), row)), "a law value is not finite");
        }
    }
    fuzz::showEverywhere(*lab, pick);
    return 0;
}
