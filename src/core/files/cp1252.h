#pragma once
// Code page 1252 on disk, UTF-8 in memory.
#include <string>
#include <string_view>

namespace quivela::files {

// One byte per character; a character code page 1252 cannot hold becomes "?".
std::string toCp1252(std::string_view utf8);

// Every byte read back as its character; the five unassigned bytes become "?".
std::string fromCp1252(std::string_view bytes);

} // namespace quivela::files
