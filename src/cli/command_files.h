#pragma once
// The files a command line names. "-" is the standard input or output; any
// other name is a file, read only when it is a regular one (never waited on)
// and written all or nothing. A failure throws UsageError naming the file and
// its cause in the interface language.
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/cli_context.h"
#include "files/file_cause.h"
#include "texts/texts.h"

namespace quivela::cli {

// A name as messages show it: escaped for the terminal, "-" as the standard input.
std::string shownName(const CliContext& context, const std::string& name);

// The whole input `name`, or why not: TooLarge beyond `limit` bytes.
files::FileBytes readInput(CliContext& context, const std::string& name, std::size_t limit);

// readInput, with any failure thrown as "Cannot read “name”: cause".
std::string readInputOrFail(CliContext& context, const std::string& name, std::size_t limit);

// Writes `bytes` to `name` ("-": the standard output). A failure throws
// `failure` (a text with %1 for the name) followed by the cause.
void writeOutput(CliContext& context, const std::string& name, std::string_view bytes, const TriText& failure);
void writeOutput(CliContext& context, const std::string& name, std::string_view bytes);

// True when `input` and `output` name one existing file (through links or
// other names): writing the output would destroy the input.
bool sameFile(const std::string& input, const std::string& output);

} // namespace quivela::cli
