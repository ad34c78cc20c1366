#include "cli/output_file.h"

#include <stdexcept>

namespace quivela::cli {

std::string fileBytes(const QByteArray& bytes, const std::string& path)
{
    // Encoding into memory fails only for a fault of ours (or no memory left).
    if (bytes.isEmpty()) {
        throw std::runtime_error("the picture of '" + path + "' cannot be encoded");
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
