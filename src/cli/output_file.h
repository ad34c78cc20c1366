#pragma once
// Pictures the headless tool writes, as bytes for writeOutput.
#include <QByteArray>

#include <string>

#include "cli/command_line.h"
#include "render/scene_painter.h"

namespace quivela::cli {

// The bytes of a file made for `path`; none made is an internal fault.
std::string fileBytes(const QByteArray& bytes, const std::string& path);

// --print-colours: black on white, as the printer prints.
CommandSyntax& printColoursOption(CommandSyntax& syntax);
render::Palette chosenPalette(const CommandWords& words);

} // namespace quivela::cli
