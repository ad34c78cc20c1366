#include "cli/commands.h"

namespace quivela::cli {

int runTables(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "tables"); }

} // namespace quivela::cli
