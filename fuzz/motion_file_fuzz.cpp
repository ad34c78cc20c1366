// libFuzzer target for the motion-file reader (clang only, not part of the
// build). From the top of the source tree:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc/core \
//     fuzz/motion_file_fuzz.cpp src/core/files/*.cpp src/core/motion/*.cpp \
//     src/core/texts/texts.cpp -o build/motion_file_fuzz
//   build/motion_file_fuzz -max_len=12240 samples/
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "files/motion_file.h"
#include "motion/numbers.h"

using namespace quivela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const files::DecodedMotionFile decoded = files::decodeMotionFile(bytes);
    // On the heap: clang 14 fails on a MotionRecord declared in a function body.
    const auto owned = std::make_unique<MotionRecord>();
    MotionRecord& motion = *owned;
    if (decoded.problem != files::MotionFileProblem::None) {
        if (!decoded.rows.empty()) {
            std::abort(); // a refused file must give nothing to apply
        }
        return 0;
    }
    if (decoded.rows.size() * files::kRecordSize != size) {
        std::abort();
    }
    files::applyLoadedRows(motion, decoded.rows);
    for (int c = 1; c <= kMotionColumns; ++c) {
        for (int row = 1; row <= motion.fileRowCount; ++row) {
            if (!std::isfinite(motion.value(static_cast<MotionColumn>(c), row)) ||
                charCount(motion.text(static_cast<MotionColumn>(c), row)) > kCellTextCapacity) {
                std::abort();
            }
        }
    }
    // What was read saves back to the same texts.
    const std::string again = files::encodeMotionFile(motion, motion.fileRowCount);
    if (files::decodeMotionFile(again).rows != decoded.rows) {
        std::abort();
    }
    return 0;
}
