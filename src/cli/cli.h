#pragma once
// The headless tool: quivela [--lang it|en|fr] [--json] COMMAND ...
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace quivela::cli {

// What the program's arguments ask for.
enum class StartKind {
    desktop,         // no argument: the desktop program
    desktopWithFile, // one motion file: the desktop program, loading it
    commandLine,     // anything else: the headless tool (which refuses words it does not know)
};
struct Start {
    StartKind kind = StartKind::desktop;
    std::string file; // for desktopWithFile
};
Start chooseStart(const std::vector<std::string>& args);

// Runs a command line (without the program name) and returns its exit status
// (ExitStatus). `localeLanguage` is the language the application would pick
// from the locale; `in` is read for an input named "-", results go to `out`,
// messages to `err`. Never throws.
int runCommandLine(const std::vector<std::string>& args, int localeLanguage, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace quivela::cli
