#include "cli/commands.h"

namespace quivela::cli {

int runConclude(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "conclude"); }

} // namespace quivela::cli
