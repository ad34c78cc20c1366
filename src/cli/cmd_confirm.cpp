/*
 * Runs the confirm command: typed entry data is confirmed into the lab's motion, saved to -o when
 * given, then printed. A refused entry is printed instead, and nothing is saved.
 */
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"

namespace quivela::cli {

CommandSyntax confirmSyntax()
{
    CommandSyntax syntax{"confirm", "typed data checked as the data-entry window's OK checks them", {}, {}, {}};
    syntax.inputArgument("ENTRY.json", "the texts of the data-entry pages (README), - for the standard input");
    return motionOutputOption(syntax);
}

int runConfirm(CliContext& context, const CommandWords& words)
{
    if (const auto refusal = confirmEntryFile(context, words.arguments.front())) {
        return printRefusal(context, *refusal);
    }
    if (const auto out = words.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
