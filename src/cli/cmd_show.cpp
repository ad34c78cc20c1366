#include "cli/commands.h"

namespace quivela::cli {

int runShow(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "show"); }

} // namespace quivela::cli
