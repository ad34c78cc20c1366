#include "cli/command_options.h"

#include <charconv>

namespace quivela::cli {

int wholeNumber(const std::string& text, int low, int high, const std::string& what)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high) {
        throw UsageError(what + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + " (not '" + text + "')");
    }
    return value;
}

CommandSyntax& motionFileArgument(CommandSyntax& syntax)
{
    return syntax.argument("FILE.qvl", "a motion file");
}

CommandSyntax& motionOrEntryArgument(CommandSyntax& syntax)
{
    return syntax.argument("FILE.qvl|ENTRY.json",
                           "a motion file, or page entries (.json) confirmed as OK confirms them");
}

CommandSyntax& motionOutputOption(CommandSyntax& syntax)
{
    return syntax.option("-o", "OUT.qvl", "save the motion as a motion file");
}

CommandSyntax& unitsOption(CommandSyntax& syntax)
{
    return syntax.choice("--units", {"si", "cgs"}, "the units in force: SI (m, s) or cgs (cm, s), the default");
}

CommandSyntax& acceptOption(CommandSyntax& syntax)
{
    return syntax.choice("--accept", {"yes", "no"},
                         "the answer to the questions about points outside the bands (default no)");
}

bool siUnits(const CommandWords& words) { return words.value("--units") == "si"; }

} // namespace quivela::cli
