/*
 * Decides how a headless command reads the file it names. The file is either a motion file loaded
 * into the context's motion record, or page entries in JSON checked by confirmEntryText. Units
 * from the command's words are set before either path. A named file is told apart by a ".json"
 * extension in any letter case, and standard input ("-") by its content.
 */
#include "cli/motion_file_input.h"

#include <algorithm>
#include <cctype>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/entry_input.h"
#include "files/file_messages.h"
#include "files/motion_file.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

namespace {

// Page entries are a JSON object; a motion file made by the program starts
// with a length byte of 0 to 9, never with "{" (nor a blank or a byte-order mark).
bool holdsEntries(std::string_view bytes)
{
    // Leading whitespace is skipped. An empty or all-blank input is not taken as entries, so it
    // goes to the motion load, which reports it.
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    // A leading byte-order mark also counts as entries, because parseJson accepts an optional one.
    return start != std::string_view::npos && (bytes[start] == '{' || bytes.substr(start).starts_with("\xEF\xBB\xBF"));
}

void applyMotion(CliContext& context, const std::string& path, const files::FileBytes& input)
{
    const files::MotionFileStatus status = files::loadMotionBytes(context.lab.motion, input);
    if (!status.ok()) {
        const files::MessageLines lines =
            files::loadFailureMessage(shownName(context, path), status, context.lab.language);
        // The failure message comes as two parts, joined by the cause separator in the context's
        // language.
        throw UsageError(lines.first + text(texts::kCauseSeparator, context.lab.language) + lines.second);
    }
}

std::optional<Refusal> applyEntries(CliContext& context, const std::string& path, std::string_view bytes)
{
    return confirmEntryText(context, path, bytes);
}

} // namespace

void loadMotionArgument(CliContext& context, const std::string& path, const CommandWords& words)
{
    context.lab.motion.setUnits(siUnits(words));
    applyMotion(context, path, readInput(context, path, files::kLargestMotionFile));
}

std::optional<Refusal> loadMotionOrEntry(CliContext& context, const std::string& path, const CommandWords& words)
{
    context.lab.motion.setUnits(siUnits(words));
    if (path == "-") {
        // Entries may be longer than a motion file: read as much as either takes.
        files::FileBytes input = readInput(context, path, kLargestEntryFile);
        // Only a read that succeeded is examined. A failed read keeps its cause, and applyMotion
        // reports that cause.
        if (input.cause == files::FileCause::None && holdsEntries(input.bytes)) {
            return applyEntries(context, path, input.bytes);
        }
        // Standard input was read with the larger entry limit. A motion text beyond the
        // motion-file limit is turned into TooLarge here, as a limited read would have done.
        if (input.bytes.size() > files::kLargestMotionFile) {
            input = {files::FileCause::TooLarge, {}};
        }
        applyMotion(context, path, input);
        return std::nullopt;
    }
    std::string lower = path;
    // The character goes through unsigned char, so bytes above 0x7F never reach tolower as
    // negative values. A name like "RUN.JSON" then matches.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.ends_with(".json")) {
        // Entries use readInputOrFail. The motion path uses readInput, whose failure cause goes on
        // to loadMotionBytes and its message.
        return applyEntries(context, path, readInputOrFail(context, path, kLargestEntryFile));
    }
    applyMotion(context, path, readInput(context, path, files::kLargestMotionFile));
    return std::nullopt;
}

} // namespace quivela::cli
