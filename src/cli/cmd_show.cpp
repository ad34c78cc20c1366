#include "cli/commands.h"
#include "cli/motion_file_input.h"
#include "cli/motion_output.h"

namespace quivela::cli {

int runShow(CliContext& context, const Arguments& args)
{
    loadMotionArgument(context, singleFileArgument(args, "show"));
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
