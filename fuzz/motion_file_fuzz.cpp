// libFuzzer target for the motion-file reader and everything that shows a
// loaded file: tables, graphs, conclusions, the print page. Built with the
// others by the fuzz build (README, "Fuzzing").
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/motion_file.h"
#include "lab.h"
#include "motion/numbers.h"
#include "support/consumers.h"

using namespace quivela;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const files::DecodedMotionFile decoded = files::decodeMotionFile(bytes);
    if (decoded.problem != files::MotionFileProblem::None) {
        check(decoded.rows.empty(), "a refused file gave rows to apply");
        return 0;
    }
    check(decoded.rows.size() * files::kRecordSize == size, "rows do not match the size");
    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    MotionRecord& motion = lab->motion;
    files::applyLoadedRows(motion, decoded.rows);
    for (int c = 1; c <= kMotionColumns; ++c) {
        for (int row = 1; row <= motion.fileRowCount; ++row) {
            check(std::isfinite(motion.value(static_cast<MotionColumn>(c), row)), "a loaded value is not finite");
            check(charCount(motion.text(static_cast<MotionColumn>(c), row)) <= kCellTextCapacity,
                  "a loaded text is too long");
        }
    }
    // What was read saves back to the same texts.
    const std::string again = files::encodeMotionFile(motion, motion.fileRowCount);
    check(files::decodeMotionFile(again).rows == decoded.rows, "a saved file reads back otherwise");

    // As the headless tool shows a loaded file; the last byte picks the options.
    fuzz::showEverywhere(*lab, size > 0 ? data[size - 1] : 0);
    return 0;
}
