#pragma once
// What several commands share: their common options and value checks.
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "cli/command_line.h"

namespace quivela::cli {

// A whole number in [low, high]; UsageError naming `what` otherwise.
int wholeNumber(const std::string& text, int low, int high, const std::string& what);

// The argument of a command that reads a motion file, and of one that also takes page entries.
CommandSyntax& motionFileArgument(CommandSyntax& syntax);
CommandSyntax& motionOrEntryArgument(CommandSyntax& syntax);
// -o OUT.qvl: the motion saved as a motion file.
CommandSyntax& motionOutputOption(CommandSyntax& syntax);
// --units si|cgs: the units in force when the motion is made or loaded.
CommandSyntax& unitsOption(CommandSyntax& syntax);
// --accept yes|no: the answer to the conclusions' questions.
CommandSyntax& acceptOption(CommandSyntax& syntax);

// The format of the output `name` ("png", "pdf"...), one of `formats`: told by
// the name's extension, by --format for "-" (else the first of `formats`).
// An extension not in `formats`, or one --format contradicts, is UsageError.
std::string outputFormat(const CommandWords& words, const std::string& name, const std::vector<std::string>& formats);

// --size WxH: the size it gives, each side a whole number from 1 to
// `largest`, or `fallback` when it is not given; UsageError otherwise.
struct PixelSize {
    int width = 0;
    int height = 0;
};
PixelSize sizeOption(const CommandWords& words, PixelSize fallback, int largest);

// The answer --accept gives to the conclusions' questions (no when not given).
bool acceptAnswer(const CommandWords& words);

// The units --units asks for (true: SI), cgs when it is not given.
bool siUnits(const CommandWords& words);

} // namespace quivela::cli
