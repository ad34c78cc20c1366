#pragma once
// Loading the motion file a headless command names.
#include <string>

#include "cli/cli_context.h"

namespace quivela::cli {

// Loads `path` into the context's motion as the desktop program's load does,
// then takes the file's row count (as the tables window opened by the load
// would). A file that cannot be used raises UsageError naming it and why.
void loadMotionArgument(CliContext& context, const std::string& path);

// The single FILE.qvl argument of `command`, or UsageError.
const std::string& singleFileArgument(const Arguments& args, const char* command);

} // namespace quivela::cli
