#pragma once
// Options of one headless command: "--name VALUE" pairs and plain arguments.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_context.h"

namespace quivela::cli {

struct CommandOptions {
    std::vector<std::string> plain;
    std::map<std::string, std::string, std::less<>> values;

    std::optional<std::string> value(std::string_view name) const;
    // The value of a required option; UsageError when it is missing.
    const std::string& required(std::string_view name) const;
};

// Every option named in `valued` takes the next argument as its value (even one
// that starts with '-', such as a negative number). An unknown option, an
// option without its value or one given twice throws UsageError.
CommandOptions parseOptions(const Arguments& args, std::initializer_list<std::string_view> valued);

// A whole number in [low, high]; UsageError naming `what` otherwise.
int wholeNumber(const std::string& text, int low, int high, const std::string& what);

} // namespace quivela::cli
