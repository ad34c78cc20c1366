// libFuzzer target for the motion-file reader and everything that shows a
// loaded file: tables, graphs, conclusions, the print page (clang only, not
// part of the build). From the top of the source tree:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc/core \
//     fuzz/motion_file_fuzz.cpp $(find src/core -name '*.cpp') -o build/motion_file_fuzz
//   build/motion_file_fuzz -max_len=12240 samples/
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "conclusions/conclusions.h"
#include "files/motion_file.h"
#include "graphs/graph_scene.h"
#include "lab.h"
#include "motion/numbers.h"
#include "motion/tables.h"
#include "printing/print_page.h"
#include "scene/scene.h"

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

    // As the headless tool shows a loaded file; the last byte picks the options.
    const auto lab = std::make_unique<Lab>();
    lab->motion = motion;
    lab->motion.takeSourceRowCount();
    const std::uint8_t pick = size > 0 ? data[size - 1] : 0;
    const FixedTextMeasure measure;
    for (int page = 0; page < kTablePages; ++page) {
        tablePrintLines(motionTable(lab->motion, static_cast<TablePage>(page)));
    }
    for (int kind = 0; kind < 3; ++kind) {
        graphs::GraphView view;
        view.parabola = kind == 0 && (pick & 1) != 0;
        view.line = (pick & 2) != 0;
        view.manual = (pick & 4) != 0;
        view.rotation = (pick * 7) % 179 - 89;
        view.shift = view.manual ? (pick % 41) - 20 : 0;
        graphs::buildGraph(*lab, static_cast<GraphKind>(kind), view, measure);
    }
    conclusions::evaluateConclusions(lab->motion, pick % 3,
                                     [pick](const conclusions::LineQuestion&) { return (pick & 16) != 0; });
    printing::buildPrintPage(lab->motion, printing::PageView{}, measure);
    return 0;
}
