/*
 * Defines the show command, which takes a motion file argument and a units option; running it
 * loads the named file and prints the whole motion.
 */
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/motion_file_input.h"
#include "cli/entry_input.h"

namespace quivela::cli {

CommandSyntax showSyntax()
{
    CommandSyntax syntax{"show", "the whole motion: positions, velocities, accelerations, fits", {},
                         {}, {}};
    motionFileArgument(syntax);
    return unitsOption(syntax);
}

int runShow(CliContext& context, const CommandWords& words)
{
    loadMotionArgument(context, words.arguments.front(), words);
    return printMotion(context);
}

} // namespace quivela::cli
