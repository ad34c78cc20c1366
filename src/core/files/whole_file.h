#pragma once
// Writing a file all or nothing: the bytes go to a temporary twin beside it
// (path + ".saving-" and a random number), which replaces the file only once every byte is written.
#include <string>
#include <string_view>

#include "files/file_cause.h"

namespace quivela::files {

// FileCause::None when `path` now holds `bytes`; otherwise why not, and an
// existing file keeps what it held and no twin is left. The name is taken as a
// shell's `>` takes it: links are followed (a dangling one gets its target
// written, a loop is refused), a file the user may not write is refused, a
// folder is refused, and a device or a pipe is written into directly (a pipe
// with no reader is refused rather than waited on).
FileCause writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace quivela::files
