#include "cli/command_options.h"

#include <algorithm>
#include <charconv>

namespace quivela::cli {

std::optional<std::string> CommandOptions::value(std::string_view name) const
{
    const auto found = values.find(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

const std::string& CommandOptions::required(std::string_view name) const
{
    const auto found = values.find(name);
    if (found == values.end()) {
        throw UsageError(std::string(name) + " is required");
    }
    return found->second;
}

CommandOptions parseOptions(const Arguments& args, std::initializer_list<std::string_view> valued)
{
    CommandOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            options.plain.push_back(arg);
            continue;
        }
        if (std::find(valued.begin(), valued.end(), std::string_view(arg)) == valued.end()) {
            throw UsageError("unknown option '" + arg + "'");
        }
        if (i + 1 >= args.size()) {
            throw UsageError(arg + " needs a value");
        }
        if (!options.values.emplace(arg, args[i + 1]).second) {
            throw UsageError(arg + " is given twice");
        }
        ++i;
    }
    return options;
}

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

} // namespace quivela::cli
