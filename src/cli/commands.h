/*
 * Declares each headless command as a pair of free functions: one builds its CommandSyntax, the
 * other runs it on words already checked against that syntax and returns an exit status.
 */
#pragma once
// The headless commands: each declares its syntax and runs on the words it was
// given (already checked against that syntax); each returns its exit status.
#include "cli/cli_context.h"
#include "cli/command_line.h"

namespace quivela::cli {

using CommandRunner = int (*)(CliContext& context, const CommandWords& words);

// Pairs a command's declaration with its runner; both are plain function pointers, so the syntax
// is built anew each time it is asked for.
struct Command {
    CommandSyntax (*syntax)();
    // Gets the shared CliContext and the checked words; its int is the exit status.
    CommandRunner run;
};

CommandSyntax confirmSyntax();
int runConfirm(CliContext& context, const CommandWords& words);
CommandSyntax timeLawSyntax();
int runTimeLaw(CliContext& context, const CommandWords& words);
CommandSyntax simulateSyntax();
int runSimulate(CliContext& context, const CommandWords& words);
CommandSyntax showSyntax();
int runShow(CliContext& context, const CommandWords& words);
CommandSyntax tablesSyntax();
int runTables(CliContext& context, const CommandWords& words);
CommandSyntax concludeSyntax();
int runConclude(CliContext& context, const CommandWords& words);
CommandSyntax graphSyntax();
int runGraph(CliContext& context, const CommandWords& words);
CommandSyntax reportSyntax();
int runReport(CliContext& context, const CommandWords& words);
CommandSyntax exerciseSyntax();
int runExercise(CliContext& context, const CommandWords& words);
CommandSyntax gradeSyntax();
int runGrade(CliContext& context, const CommandWords& words);
CommandSyntax importSyntax();
int runImport(CliContext& context, const CommandWords& words);
CommandSyntax exportSyntax();
int runExport(CliContext& context, const CommandWords& words);

} // namespace quivela::cli
