#pragma once
// The grammar of the headless tool: each command declares its arguments and
// options as a CommandSyntax; the words are split by CLI11 in
// command_line.cpp alone (its headers are heavy), and the help texts are made
// from the same declarations, so usage, help and parsing cannot disagree.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_context.h"

namespace quivela::cli {

// Bad usage found while splitting the words; `command` is the command it
// concerns, empty when none was named.
class CommandLineError : public UsageError {
public:
    CommandLineError(std::string commandName, const std::string& problem)
        : UsageError(problem), command(std::move(commandName))
    {
    }
    std::string command;
};

struct ArgumentSyntax {
    std::string meta; // as usage shows it: "FILE.qvl", "s-t|v-t|a-t"
    std::string help;
    bool input = false; // names a file that is read (never the same file as the output)
};

struct OptionSyntax {
    std::string name; // "--size", "-o"
    std::string meta; // "WxH"; empty for a flag
    std::string help;
    bool required = false;
    bool repeatable = false;           // may be given more than once (every value is kept)
    std::vector<std::string> choices; // the only values taken, when not empty
};

struct CommandSyntax {
    std::string name;
    std::string summary; // one line for the overview
    std::vector<ArgumentSyntax> arguments;
    std::vector<OptionSyntax> options;
    std::string details; // more lines for the command's --help, may be empty

    CommandSyntax& argument(std::string meta, std::string help);
    CommandSyntax& inputArgument(std::string meta, std::string help);
    CommandSyntax& option(std::string name, std::string meta, std::string help);
    CommandSyntax& requiredOption(std::string name, std::string meta, std::string help);
    CommandSyntax& repeatableOption(std::string name, std::string meta, std::string help);
    CommandSyntax& choice(std::string name, std::vector<std::string> choices, std::string help);
    CommandSyntax& flag(std::string name, std::string help);
};

// What one command was given, once its syntax was checked: every declared
// argument is there, required options are there, and only repeatable
// options have more than one value.
struct CommandWords {
    std::vector<std::string> arguments;
    std::map<std::string, std::vector<std::string>, std::less<>> options; // flags hold one empty text per use

    std::optional<std::string> value(std::string_view name) const;
    const std::string& required(std::string_view name) const;
    std::vector<std::string> values(std::string_view name) const;
    bool flag(std::string_view name) const;
};

// The whole command line, split.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<std::string> language; // "it", "en" or "fr"
    const CommandSyntax* command = nullptr; // nothing when no command was named
    CommandWords words;
};

// Splits `args` (without the program name). The global options may stand
// before or after the command; "--name=value" and "--name value" are the same;
// after "--" every word is an argument. Bad usage throws CommandLineError. When help
// or the version is asked for, the rest of the line is not checked.
CommandLine splitCommandLine(const std::vector<CommandSyntax>& commands, const std::vector<std::string>& args);

// "graph s-t|v-t|a-t FILE.qvl -o OUT.png [--size WxH] ..."
std::string usageLine(const CommandSyntax& command);
// The command's --help text, and the overview of `quivela --help`.
std::string commandHelp(const CommandSyntax& command);
std::string overviewHelp(const std::vector<CommandSyntax>& commands);

// The command whose name is nearest to `word` (a typing slip away), if any.
std::optional<std::string> nearestCommand(const std::vector<CommandSyntax>& commands, std::string_view word);

} // namespace quivela::cli
