#include "cli/commands.h"

namespace quivela::cli {

int runTimeLaw(CliContext& context, const Arguments& /*args*/) { return notAvailable(context, "timelaw"); }

} // namespace quivela::cli
