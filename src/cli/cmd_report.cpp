#include "cli/commands.h"

namespace quivela::cli {

int runReport(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "report"); }

} // namespace quivela::cli
