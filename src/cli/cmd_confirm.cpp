#include "cli/commands.h"

namespace quivela::cli {

int runConfirm(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "confirm"); }

} // namespace quivela::cli
