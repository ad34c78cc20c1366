#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/motion_file_input.h"
#include "cli/motion_output.h"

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
    if (context.json) {
        JsonWriter json(context.out);
        json.beginObject().key("motion");
        writeMotionJson(json, context.lab.motion);
        json.endObject();
        context.out << "\n";
    } else {
        printMotionText(context.out, context.lab.motion);
    }
    return ExitDone;
}

} // namespace quivela::cli
