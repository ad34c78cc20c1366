#include "cli/output_file.h"

#include "cli/cli_context.h"

namespace quivela::cli {

std::string fileBytes(const QByteArray& bytes, const std::string& path)
{
    if (bytes.isEmpty()) {
        throw UsageError("cannot make the picture of '" + path + "'");
    }
    return bytes.toStdString();
}

CommandSyntax& printColoursOption(CommandSyntax& syntax)
{
    return syntax.flag("--print-colours", "black on white, as the printer prints it (every colour as its "
                                          "complement), where the screen's colours are the default; a PDF always is");
}

render::Palette chosenPalette(const CommandWords& words)
{
    return words.flag("--print-colours") ? render::Palette::print : render::Palette::screen;
}

} // namespace quivela::cli
