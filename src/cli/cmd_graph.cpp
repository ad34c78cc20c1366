#include "cli/commands.h"

namespace quivela::cli {

int runGraph(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "graph"); }

} // namespace quivela::cli
