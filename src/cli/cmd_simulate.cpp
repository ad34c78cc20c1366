#include "cli/commands.h"

namespace quivela::cli {

int runSimulate(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "simulate"); }

} // namespace quivela::cli
