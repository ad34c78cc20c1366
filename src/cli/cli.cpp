#include "cli/cli.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "cli/commands.h"
#include "quivela_version.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

namespace {

// Every command; a new one is one line here and its declarations in commands.h.
constexpr Command kCommands[] = {
    {confirmSyntax, runConfirm}, {timeLawSyntax, runTimeLaw}, {simulateSyntax, runSimulate},
    {showSyntax, runShow},       {tablesSyntax, runTables},   {concludeSyntax, runConclude},
    {graphSyntax, runGraph},     {reportSyntax, runReport},
};

const std::vector<CommandSyntax>& commandSyntaxes()
{
    static const std::vector<CommandSyntax> syntaxes = [] {
        std::vector<CommandSyntax> all;
        for (const Command& command : kCommands) {
            all.push_back(command.syntax());
        }
        return all;
    }();
    return syntaxes;
}

CommandRunner runnerOf(const CommandSyntax& syntax)
{
    const std::size_t index = static_cast<std::size_t>(&syntax - commandSyntaxes().data());
    return kCommands[index].run;
}

bool isCommandName(const std::string& word)
{
    const auto& all = commandSyntaxes();
    return std::any_of(all.begin(), all.end(), [&word](const CommandSyntax& c) { return c.name == word; });
}

int languageIndex(const std::string& code)
{
    return code == "it" ? Italian : code == "fr" ? French : English;
}

// A hook for the tests: a fault of the program cannot be caused from outside
// on purpose, so this variable stands for one.
void faultOnRequest()
{
    const char* fault = std::getenv("QUIVELA_TEST_INTERNAL_FAULT");
    if (fault != nullptr && *fault != '\0') {
        throw std::logic_error("the internal fault the tests ask for");
    }
}

// The result is lost when the standard output cannot take it: that is not success.
int flushed(std::ostream& out, std::ostream& err, const std::string& who, int status)
{
    if (!out.flush()) {
        err << who << ": cannot write the result to the standard output\n";
        return ExitUsage;
    }
    return status;
}

} // namespace

Start chooseStart(const std::vector<std::string>& args)
{
    if (args.empty()) {
        return {};
    }
    const std::string& word = args.front();
    if (args.size() == 1 && !word.empty() && word.front() != '-' && !isCommandName(word)) {
        std::string lower = word;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        struct stat info {};
        if (lower.ends_with(".qvl") || (stat(word.c_str(), &info) == 0 && S_ISREG(info.st_mode))) {
            return {StartKind::desktopWithFile, word};
        }
    }
    return {StartKind::commandLine, {}};
}

int runCommandLine(const std::vector<std::string>& args, int localeLanguage, std::istream& in, std::ostream& out,
                   std::ostream& err)
{
    CommandLine line;
    try {
        line = splitCommandLine(commandSyntaxes(), args);
    } catch (const CommandLineError& e) {
        err << "quivela" << (e.command.empty() ? "" : " " + e.command) << ": " << e.what() << "\n";
        return ExitUsage;
    }
    if (line.version) {
        out << "quivela " << kQuivelaVersion << "\n";
        return flushed(out, err, "quivela", ExitDone);
    }
    if (line.help) {
        out << (line.command != nullptr ? commandHelp(*line.command) : overviewHelp(commandSyntaxes()));
        return flushed(out, err, "quivela", ExitDone);
    }

    CliContext context{Lab{}, line.json, in, out, err};
    context.lab.language =
        static_cast<std::uint8_t>(line.language ? languageIndex(*line.language) : localeLanguage);
    const std::string who = "quivela " + line.command->name;
    try {
        faultOnRequest();
        return flushed(out, err, who, runnerOf(*line.command)(context, line.words));
    } catch (const UsageError& e) {
        err << who << ": " << e.what() << "\n";
        return ExitUsage;
    } catch (const std::exception& e) {
        err << who << ": " << text(texts::kInternalFault, context.lab.language) << ": " << e.what() << "\n";
        return ExitInternalFault;
    } catch (...) {
        err << who << ": " << text(texts::kInternalFault, context.lab.language) << "\n";
        return ExitInternalFault;
    }
}

} // namespace quivela::cli
