#include "cli/cli.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "cli/command_files.h"
#include "cli/commands.h"
#include "cli/printable.h"
#include "files/file_cause.h"
#include "quivela_version.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

namespace {

// Every command; a new one is one line here and its declarations in commands.h.
constexpr Command kCommands[] = {
    {confirmSyntax, runConfirm}, {timeLawSyntax, runTimeLaw}, {simulateSyntax, runSimulate},
    {showSyntax, runShow},       {tablesSyntax, runTables},   {concludeSyntax, runConclude},
    {graphSyntax, runGraph},     {reportSyntax, runReport},   {exerciseSyntax, runExercise},
    {gradeSyntax, runGrade},     {importSyntax, runImport},   {exportSyntax, runExport},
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
int flushed(std::ostream& out, std::ostream& err, const std::string& who, int status, int language)
{
    errno = 0;
    if (!out.flush()) {
        const files::FileCause cause = files::causeOfError(errno, "");
        err << who << ": " << text(texts::kCannotWriteStandardOutput, language) << text(texts::kCauseSeparator, language)
            << files::causeText(cause, language) << "\n";
        return ExitUsage;
    }
    return status;
}

// An output that is also an input would be destroyed by the writing.
void refuseOutputOverInput(const CliContext& context, const CommandSyntax& syntax, const CommandWords& words)
{
    const std::optional<std::string> output = words.value("-o");
    if (!output) {
        return;
    }
    for (std::size_t i = 0; i < words.arguments.size() && !syntax.arguments.empty(); ++i) {
        // The last argument's syntax holds for every word of one that takes many.
        const ArgumentSyntax& argument = syntax.arguments[std::min(i, syntax.arguments.size() - 1)];
        if (argument.input && sameFile(words.arguments[i], *output)) {
            throw UsageError(textWith(texts::kOutputIsInput, context.lab.language, shownName(context, *output)));
        }
    }
}

// Writes nothing.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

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
    // Nothing a file or a name holds reaches the terminal as control bytes.
    PrintableStream messages(err);
    CommandLine line;
    try {
        line = splitCommandLine(commandSyntaxes(), args);
    } catch (const CommandLineError& e) {
        messages << "quivela" << (e.command.empty() ? "" : " " + e.command) << ": " << e.what() << "\n";
        return ExitUsage;
    }
    const int language = line.language ? languageIndex(*line.language) : localeLanguage;
    if (line.version) {
        out << "quivela " << kQuivelaVersion << "\n";
        return flushed(out, messages, "quivela", ExitDone, language);
    }
    if (line.help) {
        out << (line.command != nullptr ? commandHelp(*line.command) : overviewHelp(commandSyntaxes()));
        return flushed(out, messages, "quivela", ExitDone, language);
    }

    // JSON escapes what it holds; text for people goes through the escaping
    // stream; an output named "-" has the standard output to itself.
    PrintableStream text(out);
    NullBuffer nowhere;
    std::ostream discarded(&nowhere);
    const bool outputToStandardOutput = line.words.value("-o") == "-";
    std::ostream& results = outputToStandardOutput ? discarded : line.json ? out : static_cast<std::ostream&>(text);
    CliContext context{Lab{}, line.json, in, results, messages, &out, outputToStandardOutput};
    context.lab.language = static_cast<std::uint8_t>(language);
    const std::string who = "quivela " + line.command->name;
    try {
        faultOnRequest();
        refuseOutputOverInput(context, *line.command, line.words);
        const int status = runnerOf(*line.command)(context, line.words);
        return flushed(&results == &discarded ? out : results, messages, who, status, language);
    } catch (const UsageError& e) {
        messages << who << ": " << e.what() << "\n";
        return ExitUsage;
    } catch (const std::exception& e) {
        messages << who << ": " << quivela::text(texts::kInternalFault, language) << ": " << e.what() << "\n";
        return ExitInternalFault;
    } catch (...) {
        messages << who << ": " << quivela::text(texts::kInternalFault, language) << "\n";
        return ExitInternalFault;
    }
}

} // namespace quivela::cli
