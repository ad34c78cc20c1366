/*
 * Splits a command line into a chosen command and its words using CLI11, and builds help texts
 * from the same syntax tables. Each CommandSyntax is declared through chained builder calls.
 * splitCommandLine registers every command as a CLI11 subcommand whose flags and options fill a
 * Capture. It then copies the Capture into a CommandLine and checks it against the syntax with
 * checkCommand. Errors found while splitting leave as CommandLineError, carrying the command's
 * name when one was chosen. Help text is wrapped to kHelpWidth columns, and nearestCommand
 * suggests a command for a mistyped word by edit distance.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>

namespace quivela::cli {

namespace {

// The usage prefix shared by the overview help and each command's help.
const std::string kGlobalUsage = "quivela [--lang it|en|fr] [--json]";
// The width that help and usage lines are wrapped to.
constexpr std::size_t kHelpWidth = 80;

// Options of the tool itself, taken before or after the command.
const std::vector<OptionSyntax>& globalOptions()
{
    // The fields in order are name, meta, help, required, repeatable and choices. --lang lists its
    // choices, so its help shows them as its value.
    static const std::vector<OptionSyntax> options{
        {"--lang", "", "the language of texts and messages (default: from LANG)", false, false, {"it", "en", "fr"}},
        {"--json", "", "print the result as one JSON object", false, false, {}},
        {"-h, --help", "", "print this help; after a command, that command's help", false, false, {}},
        {"--version", "", "print the version", false, false, {}},
    };
    return options;
}

// Joins the words with `between`, using `last` before the final word. For example,
// {"it","en","fr"} joined with ", " and " or " gives "it, en or fr". No words gives an empty
// string.
std::string joined(const std::vector<std::string>& words, std::string_view between, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            text.append(i + 1 == words.size() ? last : between);
        }
        text.append(words[i]);
    }
    return text;
}

std::string metaOf(const OptionSyntax& option)
{
    // An option with choices shows them as its value, for example "it|en|fr"; any other option
    // shows its meta.
    return option.choices.empty() ? option.meta : joined(option.choices, "|", "|");
}

std::string optionUsage(const OptionSyntax& option)
{
    const std::string meta = metaOf(option);
    const std::string text = meta.empty() ? option.name : option.name + " " + meta;
    // An option that is not required is bracketed, as in "[--client-width PX]", while a required
    // one reads "--v N".
    return option.required ? text : "[" + text + "]";
}

// One "  NAME META    help" entry, the help wrapped in its column; a long
// left side puts the help on the next line.
void describe(std::string& text, const std::string& left, const std::string& help)
{
    // The help column always starts at column 26.
    constexpr std::size_t kColumn = 26;
    text.append("  ").append(left);
    std::size_t at = left.size() + 2;
    // The left side must leave two blanks before the column. A 23-letter left side reaches 25, and
    // 27 is over 26, so its help starts on the next line. A 22-letter left side gets exactly two
    // blanks.
    if (at + 2 > kColumn) {
        text.append("\n");
        at = 0;
    }
    // Pads up to the column. After a line break `at` is 0, so a full 26 blanks are written.
    text.append(kColumn - at, ' ');
    at = kColumn;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find(' ', start);
        end = end == std::string::npos ? help.size() : end;
        const std::size_t length = end - start;
        // Breaks before a word that would pass kHelpWidth, but never before a line's first word.
        // An overlong word therefore stays on its line even past the width.
        if (at > kColumn && at + 1 + length > kHelpWidth) {
            text.append("\n").append(kColumn, ' ');
            at = kColumn;
        } else if (at > kColumn) {
            text.append(" ");
            ++at;
        }
        text.append(help, start, length);
        at += length;
        // Skips the blank. Two blanks in a row give an empty word, which still adds one separating
        // blank, so the spacing is kept.
        start = end + 1;
    }
    text.append("\n");
}

void describeOptions(std::string& text, const std::vector<OptionSyntax>& options)
{
    for (const OptionSyntax& option : options) {
        const std::string meta = metaOf(option);
        describe(text, meta.empty() ? option.name : option.name + " " + meta, option.help);
    }
}

// The words of a command's usage: its name, arguments and options, each option with its value.
std::vector<std::string> usageParts(const CommandSyntax& command)
{
    // The command's name always comes first; overviewHelp relies on this to set it apart.
    std::vector<std::string> parts{command.name};
    for (const ArgumentSyntax& argument : command.arguments) {
        // An argument taking many words shows as "META...".
        parts.push_back(argument.many ? argument.meta + "..." : argument.meta);
    }
    for (const OptionSyntax& option : command.options) {
        parts.push_back(optionUsage(option));
    }
    return parts;
}

// `lead` then the parts, lines broken between parts and continued under `indent` blanks.
std::string wrappedUsage(const std::string& lead, const std::vector<std::string>& parts, std::size_t indent)
{
    std::string text = lead;
    std::size_t column = lead.size();
    for (const std::string& part : parts) {
        // Breaks only when the line already holds something past the indent. A part too long even
        // for a fresh line is then appended after a blank instead of breaking again.
        if (column + 1 + part.size() > kHelpWidth && column > indent) {
            text.append("\n").append(indent, ' ');
            column = indent;
        } else {
            text.append(" ");
            ++column;
        }
        text.append(part);
        column += part.size();
    }
    return text + "\n";
}

// Distance between two words, a swap of neighbours counting as one slip.
std::size_t slips(std::string_view a, std::string_view b)
{
    // d[i][j] is the cheapest way to turn the first i letters of a into the first j letters of b.
    // A deletion, an insertion or a substitution costs one each.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of two neighbouring letters costs one: "sohw" against "show" gives 1, not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// A lone "-" is not an option word, since it names the standard input or output.
bool isOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// What CLI11 fills while it reads the words; read back once it is done.
struct Capture {
    // CLI11 flag counts; any count above zero means the flag was given.
    int help = 0;
    int version = 0;
    int json = 0;
    // Every --lang value is kept, so that a repeat can be refused once parsing is done.
    std::vector<std::string> language;
    struct Command {
        // Points into the commands vector passed to splitCommandLine, so that vector must outlive
        // the capture.
        const CommandSyntax* syntax = nullptr;
        CLI::App* app = nullptr;
        std::vector<std::string> arguments;
        std::vector<std::vector<std::string>> values; // per declared option
        std::vector<int> uses;                        // per declared option, flags
    };
    std::vector<Command> commands;
};

// Checks the words against the syntax: argument count, required options, repeats and choice
// values. It throws UsageError at the first problem found.
void checkCommand(const CommandSyntax& syntax, CommandWords& words)
{
    const std::string usage = " (usage: quivela " + usageLine(syntax) + ")";
    if (words.arguments.size() < syntax.arguments.size()) {
        // Names the first missing argument. For example, with two arguments declared and one
        // given, it names the second one's meta.
        throw UsageError("missing " + syntax.arguments[words.arguments.size()].meta + usage);
    }
    // Only a last argument marked many accepts extra words.
    const bool many = !syntax.arguments.empty() && syntax.arguments.back().many;
    if (words.arguments.size() > syntax.arguments.size() && !many) {
        throw UsageError("unexpected argument '" + words.arguments[syntax.arguments.size()] + "'" + usage);
    }
    for (const OptionSyntax& option : syntax.options) {
        const auto found = words.options.find(option.name);
        if (found == words.options.end()) {
            if (option.required) {
                throw UsageError(option.name + " is required" + usage);
            }
            continue;
        }
        // Flags may be given more than once, since each use is simply counted.
        const bool isFlag = option.meta.empty() && option.choices.empty();
        if (found->second.size() > 1 && !option.repeatable && !isFlag) {
            throw UsageError(option.name + " is given twice");
        }
        // Every value of a choice option must be one of its listed choices.
        if (!option.choices.empty()) {
            for (const std::string& value : found->second) {
                if (std::find(option.choices.begin(), option.choices.end(), value) == option.choices.end()) {
                    throw UsageError(option.name + " needs " + joined(option.choices, ", ", " or ") + " (not '" +
                                     value + "')");
                }
            }
        }
    }
}

// Prefixes a usage error with the command it concerns.
[[noreturn]] void fail(const CommandSyntax* command, const std::string& problem)
{
    // Without a chosen command, the error carries an empty name.
    throw CommandLineError(command != nullptr ? command->name : std::string(), problem);
}

} // namespace

CommandSyntax& CommandSyntax::argument(std::string meta, std::string help)
{
    // Fields are meta, help and two booleans. inputArgument sets the first boolean and
    // inputArguments sets both. The second is what usage shows as "..." and what lets checkCommand
    // accept extra words.
    arguments.push_back({std::move(meta), std::move(help), false, false});
    return *this;
}

CommandSyntax& CommandSyntax::inputArgument(std::string meta, std::string help)
{
    arguments.push_back({std::move(meta), std::move(help), true, false});
    return *this;
}

CommandSyntax& CommandSyntax::inputArguments(std::string meta, std::string help)
{
    arguments.push_back({std::move(meta), std::move(help), true, true});
    return *this;
}

CommandSyntax& CommandSyntax::option(std::string optionName, std::string meta, std::string help)
{
    options.push_back({std::move(optionName), std::move(meta), std::move(help), false, false, {}});
    return *this;
}

CommandSyntax& CommandSyntax::requiredOption(std::string optionName, std::string meta, std::string help)
{
    options.push_back({std::move(optionName), std::move(meta), std::move(help), true, false, {}});
    return *this;
}

CommandSyntax& CommandSyntax::repeatableOption(std::string optionName, std::string meta, std::string help)
{
    options.push_back({std::move(optionName), std::move(meta), std::move(help), false, true, {}});
    return *this;
}

CommandSyntax& CommandSyntax::choice(std::string optionName, std::vector<std::string> values, std::string help)
{
    // A choice has no meta: its choices are shown as its value, and checkCommand checks each value
    // against them.
    options.push_back({std::move(optionName), "", std::move(help), false, false, std::move(values)});
    return *this;
}

CommandSyntax& CommandSyntax::flag(std::string optionName, std::string help)
{
    // Having neither meta nor choices is what makes splitCommandLine count this option as a flag
    // instead of taking a value.
    options.push_back({std::move(optionName), "", std::move(help), false, false, {}});
    return *this;
}

// Returns only the first value. A flag stores empty strings, so it yields an empty string rather
// than nullopt.
std::optional<std::string> CommandWords::value(std::string_view name) const
{
    const auto found = options.find(name);
    if (found == options.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.front();
}

// Like value, but throws UsageError when the option is absent. The reference stays valid as long
// as this CommandWords lives.
const std::string& CommandWords::required(std::string_view name) const
{
    const auto found = options.find(name);
    if (found == options.end() || found->second.empty()) {
        throw UsageError(std::string(name) + " is required");
    }
    return found->second.front();
}

// Every value of the option, or an empty list when it is absent.
std::vector<std::string> CommandWords::values(std::string_view name) const
{
    const auto found = options.find(name);
    return found == options.end() ? std::vector<std::string>{} : found->second;
}

// True when the option is present at all, whatever its values.
bool CommandWords::flag(std::string_view name) const { return options.find(name) != options.end(); }

CommandLine splitCommandLine(const std::vector<CommandSyntax>& commands, const std::vector<std::string>& args)
{
    // CLI11 2.1 does not keep the words after "--" with a subcommand: they are
    // set aside here and added to the command's arguments.
    const auto separator = std::find(args.begin(), args.end(), "--");
    std::vector<std::string> words(args.begin(), separator);
    // The words after the first "--", possibly none; any later "--" is kept as a plain argument.
    const std::vector<std::string> afterSeparator(separator == args.end() ? separator : separator + 1, args.end());

    Capture capture;
    CLI::App app("", "quivela");
    // CLI11's own help flag is removed, so -h and --help are captured like any other flag.
    app.set_help_flag();
    // Unknown words are kept for remaining() instead of failing, so the errors can be worded
    // further down.
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.add_flag("-h,--help", capture.help);
    app.add_flag("--version", capture.version);
    app.add_flag("--json", capture.json);
    // One word is taken per use and every use is kept, so a repeated --lang can be refused below
    // rather than overwritten.
    app.add_option("--lang", capture.language)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    // Sized before any binding, so the addresses of uses and values handed to CLI11 stay valid.
    capture.commands.resize(commands.size());
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const CommandSyntax& syntax = commands[c];
        Capture::Command& command = capture.commands[c];
        command.syntax = &syntax;
        command.values.resize(syntax.options.size());
        command.uses.resize(syntax.options.size());
        command.app = app.add_subcommand(syntax.name, syntax.summary);
        command.app->set_help_flag();
        // fallthrough lets global options such as --json come after the command name.
        command.app->fallthrough();
        command.app->allow_extras();
        for (std::size_t o = 0; o < syntax.options.size(); ++o) {
            const OptionSyntax& option = syntax.options[o];
            // No meta and no choices makes a counted flag. Anything else takes one value per use,
            // and every use is kept.
            if (option.meta.empty() && option.choices.empty()) {
                command.app->add_flag(option.name, command.uses[o]);
            } else {
                command.app->add_option(option.name, command.values[o])
                    ->allow_extra_args(false)
                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            }
        }
        command.app->add_option("arguments", command.arguments);
    }

    CommandLine line;
    // Returns the command CLI11 parsed, or null. It is asked again after an error so that the
    // message can name the command.
    const auto chosen = [&]() -> Capture::Command* {
        for (Capture::Command& command : capture.commands) {
            if (command.app->parsed() > 0) {
                return &command;
            }
        }
        return nullptr;
    };
    try {
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        // CLI11's vector parse takes its words last first, so the list is reversed to be read in
        // the order given.
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& e) {
        // "--size: 1 required TEXT missing": an option at the end without its value.
        const std::string what = e.what();
        Capture::Command* command = chosen();
        // Keeps only the option's name from CLI11's message, giving for example "--size needs a
        // value".
        fail(command != nullptr ? command->syntax : nullptr, what.substr(0, what.find(':')) + " needs a value");
    } catch (const CLI::ParseError& e) {
        Capture::Command* command = chosen();
        fail(command != nullptr ? command->syntax : nullptr, e.what());
    }

    Capture::Command* command = chosen();
    line.help = capture.help > 0;
    line.version = capture.version > 0;
    line.json = capture.json > 0;
    if (command != nullptr) {
        line.command = command->syntax;
    }
    // Help and version skip every further check, so "quivela show --help" works without the
    // command's arguments.
    if (line.help || line.version) {
        return line;
    }

    // The top-level words that no command or option took.
    std::vector<std::string> extras = app.remaining();
    if (command == nullptr) {
        // Without a command, the first leftover that is not an option word is taken as a mistyped
        // command name.
        const auto word = std::find_if(extras.begin(), extras.end(), [](const std::string& w) { return !isOptionWord(w); });
        if (word != extras.end()) {
            std::string problem = "unknown command '" + *word + "'";
            if (const auto nearest = nearestCommand(commands, *word)) {
                problem += " (did you mean '" + *nearest + "'?)";
            }
            fail(nullptr, problem + "; quivela --help lists the commands");
        }
    } else {
        const std::vector<std::string> own = command->app->remaining();
        // The command's own leftovers go first, ahead of the top-level ones.
        extras.insert(extras.begin(), own.begin(), own.end());
    }
    for (const std::string& extra : extras) {
        // Fails at the first leftover, calling it an option or an argument by its leading dash.
        fail(line.command, isOptionWord(extra) ? "unknown option '" + extra + "'" : "unexpected argument '" + extra + "'");
    }

    // Repeats of --lang are refused even when they give the same language.
    if (capture.language.size() > 1) {
        fail(nullptr, "--lang is given twice");
    }
    if (!capture.language.empty()) {
        const std::string& language = capture.language.front();
        if (language != "it" && language != "en" && language != "fr") {
            fail(nullptr, "unknown language '" + language + "' (it, en or fr)");
        }
        line.language = language;
    }
    if (command == nullptr) {
        // With no command, a first word after "--" is reported as the unknown command.
        if (!afterSeparator.empty()) {
            fail(nullptr, "unknown command '" + afterSeparator.front() + "'; quivela --help lists the commands");
        }
        fail(nullptr, "no command given; quivela --help lists the commands");
    }

    line.words.arguments = command->arguments;
    // Words after "--" follow the positional arguments and are never read as options.
    line.words.arguments.insert(line.words.arguments.end(), afterSeparator.begin(), afterSeparator.end());
    const CommandSyntax& syntax = *command->syntax;
    for (std::size_t o = 0; o < syntax.options.size(); ++o) {
        if (command->uses[o] > 0) {
            // A flag becomes one empty value per use. flag() then sees it as present, and values()
            // has one entry per use.
            line.words.options[syntax.options[o].name].assign(static_cast<std::size_t>(command->uses[o]), "");
        } else if (!command->values[o].empty()) {
            line.words.options[syntax.options[o].name] = command->values[o];
        }
    }
    // checkCommand's UsageError is thrown again as a CommandLineError that carries the command's
    // name.
    try {
        checkCommand(syntax, line.words);
    } catch (const UsageError& e) {
        fail(&syntax, e.what());
    }
    return line;
}

// The usage parts on one line, single-spaced, without the tool's prefix.
std::string usageLine(const CommandSyntax& command)
{
    std::string text;
    for (const std::string& part : usageParts(command)) {
        text.append(text.empty() ? "" : " ").append(part);
    }
    return text;
}

std::string commandHelp(const CommandSyntax& command)
{
    // The usage wraps under a 7-blank indent, the width of "usage: ".
    std::string text = wrappedUsage("usage: " + kGlobalUsage, usageParts(command), 7) + "\n" + command.summary + "\n";
    if (!command.details.empty()) {
        text.append(command.details);
    }
    if (!command.arguments.empty()) {
        text.append("\narguments:\n");
        for (const ArgumentSyntax& argument : command.arguments) {
            describe(text, argument.meta, argument.help);
        }
    }
    if (!command.options.empty()) {
        text.append("\noptions:\n");
        describeOptions(text, command.options);
    }
    text.append("\nglobal options, before or after the command:\n");
    describeOptions(text, globalOptions());
    return text;
}

std::string overviewHelp(const std::vector<CommandSyntax>& commands)
{
    std::string text = "usage: " + kGlobalUsage + " COMMAND ...\n";
    for (const CommandSyntax& command : commands) {
        const std::vector<std::string> parts = usageParts(command);
        // Each command's usage wraps under an 8-blank indent, and its summary follows on the next
        // line under 6 blanks.
        text.append(wrappedUsage("  " + parts.front(), {parts.begin() + 1, parts.end()}, 8));
        text.append("      ").append(command.summary).append("\n");
    }
    text.append("Without a command, quivela starts the desktop program; quivela FILE.qvl starts it\n"
                "on that motion.\n\n"
                "global options, before or after the command:\n");
    describeOptions(text, globalOptions());
    text.append("\nquivela COMMAND --help tells more about one command.\n"
                "Exit status: 0 done, 1 internal fault (a bug), 2 bad usage or unreadable input,\n"
                "3 the motion was refused by a check.\n");
    return text;
}

std::optional<std::string> nearestCommand(const std::vector<CommandSyntax>& commands, std::string_view word)
{
    std::optional<std::string> nearest;
    // The bound on slips is strict: a word of up to three letters must have fewer than 2, and a
    // longer word fewer than 3. For example, "shwo" against "show" is 1 and is accepted.
    std::size_t best = word.size() <= 3 ? 2 : 3; // more slips than this is another word
    for (const CommandSyntax& command : commands) {
        std::size_t distance = slips(word, command.name);
        // A start of three or more letters counts as one slip, so "tab" picks "tables".
        if (word.size() >= 3 && command.name.starts_with(word)) {
            distance = 1; // the start of a command
        }
        // Only a strictly smaller distance replaces the best, so on a tie the earlier command in
        // the list wins.
        if (distance < best) {
            best = distance;
            nearest = command.name;
        }
    }
    return nearest;
}

} // namespace quivela::cli
