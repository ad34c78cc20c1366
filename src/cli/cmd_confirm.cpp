#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"

namespace quivela::cli {

int runConfirm(CliContext& context, const Arguments& args)
{
    const CommandOptions options = parseOptions(args, {"-o"});
    if (options.plain.size() != 1) {
        throw UsageError("give one ENTRY.json");
    }
    if (const auto refusal = confirmEntryFile(context, options.plain.front())) {
        return printRefusal(context, *refusal);
    }
    if (const auto out = options.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
