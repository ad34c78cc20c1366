#pragma once
// Writing a file all or nothing: the bytes go to a temporary twin beside it
// (path + ".saving-" and a random number), which replaces the file only once every byte is written.
#include <string>
#include <string_view>

namespace quivela::files {

// True when `path` now holds `bytes`. On failure (a folder, no room, no
// permission) an existing file keeps what it held and no twin is left;
// `problem` says why when the rename fails. A device or a pipe is written
// into directly; through a link, the file it names is replaced.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* problem = nullptr);

} // namespace quivela::files
