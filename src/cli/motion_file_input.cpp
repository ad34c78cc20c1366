#include "cli/motion_file_input.h"

#include <algorithm>
#include <cctype>

#include "cli/command_options.h"
#include "cli/entry_input.h"
#include "files/file_messages.h"
#include "files/motion_file.h"

namespace quivela::cli {

void loadMotionArgument(CliContext& context, const std::string& path, const CommandWords& words)
{
    context.lab.motion.setUnits(siUnits(words));
    const files::MotionFileStatus problem = files::loadMotionFile(context.lab.motion, path);
    if (problem != files::MotionFileProblem::None) {
        const files::MessageLines lines = files::loadFailureMessage(path, problem, context.lab.language);
        throw UsageError(lines.first + ": " + lines.second);
    }
    context.lab.motion.takeSourceRowCount();
}

std::optional<Refusal> loadMotionOrEntry(CliContext& context, const std::string& path, const CommandWords& words)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.ends_with(".json")) {
        context.lab.motion.setUnits(siUnits(words));
        auto refusal = confirmEntryFile(context, path);
        if (!refusal) {
            context.lab.motion.takeSourceRowCount();
        }
        return refusal;
    }
    loadMotionArgument(context, path, words);
    return std::nullopt;
}

} // namespace quivela::cli
