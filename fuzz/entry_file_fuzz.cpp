// libFuzzer target for ENTRY.json: the JSON reader, the confirmation of what it
// holds, and for a confirmed motion everything `conclude` and `report` show of
// it (conclusions, graphs, the page). The file lives in memory (memfd), so a
// campaign leaves no file behind.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/entry_input.h"
#include "cli/json_reader.h"
#include "cli/motion_output.h"
#include "support/consumers.h"

using namespace quivela;
using namespace quivela::cli;
using fuzz::check;

namespace {

// The entry file: one memory file for the whole campaign, named by its descriptor.
const std::string& entryPath(std::string_view bytes)
{
    static const int fd = memfd_create("entry-fuzz.json", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    check(fd >= 0 && ftruncate(fd, 0) == 0, "cannot make the memory file");
    check(pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()), "cannot fill it");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& path = entryPath(bytes);

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // On the heap: clang 14 fails on a MotionRecord (or a Lab) declared in a function body.
    const std::unique_ptr<CliContext> context(new CliContext{Lab{}, false, in, out, err});
    context->lab.language = static_cast<std::uint8_t>(size % 3);
    std::optional<Refusal> refusal;
    try {
        refusal = confirmEntryFile(*context, path);
    } catch (const UsageError& e) {
        check(std::string_view(e.what()).find('\n') == std::string_view::npos, "a message of more than one line");
        return 0;
    }
    if (refusal) {
        check(fuzz::validUtf8(refusal->shownFirst()) && fuzz::validUtf8(refusal->shownSecond()), "a refusal is not UTF-8");
        return 0;
    }
    MotionRecord& motion = context->lab.motion;
    const int rows = motion.sourceRowCount();
    check(motion.dataConfirmed && rows >= 3 && rows <= 99, "a confirmed motion out of range");
    // What the tool prints for a confirmed motion reads back as JSON.
    std::ostringstream printed;
    JsonWriter json(printed);
    json.beginObject().key("motion");
    writeMotionJson(json, motion);
    json.endObject();
    try {
        check(parseJson(printed.str()).kind == JsonValue::Kind::Object, "the printed motion is not an object");
    } catch (const UsageError&) {
        check(false, "the printed motion is not JSON");
    }
    fuzz::showEverywhere(context->lab, size > 0 ? data[size - 1] : 0);
    return 0;
}
