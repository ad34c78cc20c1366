#pragma once
// Loading the motion a headless command names.
#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "cli/command_line.h"
#include "motion/refusal.h"

namespace quivela::cli {

// Loads `path` into the context's motion as the desktop program's load does,
// with the units --units puts in force, then takes the file's row count (as
// the tables window opened by the load would). A file that cannot be used
// raises UsageError naming it and why.
void loadMotionArgument(CliContext& context, const std::string& path, const CommandWords& words);

// FILE.qvl or ENTRY.json (by its extension): a motion file is loaded as above,
// page entries are confirmed as the data-entry window's OK does. Returns the
// refusal when the entries do not pass the confirmation.
std::optional<Refusal> loadMotionOrEntry(CliContext& context, const std::string& path, const CommandWords& words);

} // namespace quivela::cli
