/*
 * Shared pieces of the command grammar and of reading the checked words. The helpers add the same
 * argument or option to several commands' CommandSyntax and return it for chaining. The checks
 * turn option texts into numbers, output formats, pixel sizes and yes/no answers. Every failed
 * check throws UsageError with a one-line message naming the option.
 */
#include "cli/command_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace quivela::cli {

int wholeNumber(const std::string& text, int low, int high, const std::string& what)
{
    int value = 0;
    // The whole text must be read: "12abc" stops early, "+5" and " 5" read nothing, and a value
    // past int's range sets an error code, so each is refused like a value outside [low, high].
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high) {
        throw UsageError(what + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + " (not '" + text + "')");
    }
    return value;
}

CommandSyntax& motionFileArgument(CommandSyntax& syntax)
{
    return syntax.inputArgument("FILE.qvl", "a motion file (- for the standard input)");
}

CommandSyntax& motionOrEntryArgument(CommandSyntax& syntax)
{
    return syntax.inputArgument("FILE.qvl|ENTRY.json",
                                "a motion file, or page entries (.json) confirmed as OK confirms them; - reads "
                                "either from the standard input");
}

CommandSyntax& motionOutputOption(CommandSyntax& syntax)
{
    return syntax.option("-o", "OUT.qvl", "save the motion as a motion file (- for the standard output)");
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

std::string outputFormat(const CommandWords& words, const std::string& name, const std::vector<std::string>& formats)
{
    const std::optional<std::string> chosen = words.value("--format");
    // The standard output has no extension, so --format's value is returned as given, or else the
    // first of formats.
    if (name == "-") {
        return chosen.value_or(formats.front());
    }
    const std::size_t dot = name.rfind('.');
    // A slash after the last dot means the dot belongs to a directory, so "out.d/plot" has no
    // extension, while "plot.PNG" gives "png" once lowered.
    std::string extension = dot == std::string::npos || name.find('/', dot) != std::string::npos ? "" : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(formats.begin(), formats.end(), extension) == formats.end()) {
        std::string names;
        for (std::size_t i = 0; i < formats.size(); ++i) {
            // With formats png, pdf and svg this builds "a .png, a .pdf or a .svg".
            names.append(i == 0 ? "a ." : i + 1 == formats.size() ? " or a ." : ", a .").append(formats[i]);
        }
        throw UsageError("-o names " + names + " file (got '" + name + "')");
    }
    if (chosen && *chosen != extension) {
        throw UsageError("--format " + *chosen + " but -o names a ." + extension + " file");
    }
    return extension;
}

PixelSize sizeOption(const CommandWords& words, PixelSize fallback, int largest)
{
    const std::optional<std::string> size = words.value("--size");
    if (!size) {
        return fallback;
    }
    // Only a lowercase x splits the sides, at its first place: "640x480" gives 640 and 480, while
    // "640x480x2" leaves "480x2" for the height, which wholeNumber refuses.
    const std::size_t x = size->find('x');
    if (x == std::string::npos) {
        throw UsageError("--size wants WxH, e.g. " + std::to_string(fallback.width) + "x" +
                         std::to_string(fallback.height) + " (got '" + *size + "')");
    }
    return {wholeNumber(size->substr(0, x), 1, largest, "--size width"),
            wholeNumber(size->substr(x + 1), 1, largest, "--size height")};
}

// An absent option gives an empty optional, which never equals "yes", so no answer means no.
bool acceptAnswer(const CommandWords& words) { return words.value("--accept") == "yes"; }

bool siUnits(const CommandWords& words) { return words.value("--units") == "si"; }

} // namespace quivela::cli
