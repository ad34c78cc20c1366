// libFuzzer target for ENTRY.json: the JSON reader and the confirmation of what
// it holds (clang only, not part of the build). From the top of the source tree:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc -Isrc/core \
//     fuzz/entry_file_fuzz.cpp src/cli/entry_input.cpp src/cli/json_reader.cpp \
//     src/cli/json_writer.cpp src/cli/motion_output.cpp src/cli/command_options.cpp src/cli/command_line.cpp \
//     $(find src/core -name '*.cpp') -o build/entry_file_fuzz
//   mkdir -p build/entry-corpus && build/entry_file_fuzz -max_len=4096 build/entry-corpus fuzz/entries
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/entry_input.h"
#include "cli/json_reader.h"
#include "cli/motion_output.h"
#include "motion/numbers.h"

using namespace quivela;
using namespace quivela::cli;

namespace {

bool validUtf8(std::string_view text)
{
    try {
        parseJson(jsonQuoted(text));
        return true;
    } catch (const UsageError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const std::string path = "/tmp/entry-fuzz-" + std::to_string(getpid()) + ".json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // On the heap: clang 14 fails on a MotionRecord (or a Lab) declared in a function body.
    const std::unique_ptr<CliContext> context(new CliContext{Lab{}, false, in, out, err});
    std::optional<Refusal> refusal;
    try {
        refusal = confirmEntryFile(*context, path);
    } catch (const UsageError& e) {
        // One line, whatever the file held.
        if (std::string_view(e.what()).find('\n') != std::string_view::npos) {
            std::abort();
        }
        return 0;
    }
    if (refusal) {
        if (!validUtf8(refusal->shownFirst()) || !validUtf8(refusal->shownSecond())) {
            std::abort();
        }
        return 0;
    }
    MotionRecord& motion = context->lab.motion;
    motion.takeSourceRowCount();
    if (!motion.dataConfirmed || motion.rowCount < 3 || motion.rowCount > 99) {
        std::abort();
    }
    // What the tool prints for a confirmed motion reads back as JSON.
    std::ostringstream printed;
    JsonWriter json(printed);
    json.beginObject().key("motion");
    writeMotionJson(json, motion);
    json.endObject();
    try {
        const JsonValue back = parseJson(printed.str());
        if (back.kind != JsonValue::Kind::Object) {
            std::abort();
        }
    } catch (const UsageError&) {
        std::abort();
    }
    return 0;
}
