#pragma once
// The headless commands; each returns its exit status.
#include "cli/cli_context.h"

namespace quivela::cli {

int runConfirm(CliContext& context, const Arguments& args);
int runTimeLaw(CliContext& context, const Arguments& args);
int runSimulate(CliContext& context, const Arguments& args);
int runShow(CliContext& context, const Arguments& args);
int runTables(CliContext& context, const Arguments& args);
int runConclude(CliContext& context, const Arguments& args);
int runGraph(CliContext& context, const Arguments& args);
int runReport(CliContext& context, const Arguments& args);

} // namespace quivela::cli
