#pragma once
// The headless tool: quivela [--lang it|en|fr] [--json] COMMAND ...
#include <ostream>
#include <string>
#include <vector>

namespace quivela::cli {

// True when the arguments ask for the headless tool rather than the desktop program.
bool wantsCommandLine(int argc, char** argv);

// Runs a command line (without the program name); returns the exit status.
// `localeLanguage` is the language the application would pick from the locale.
int runCommandLine(const std::vector<std::string>& args, int localeLanguage, std::ostream& out, std::ostream& err);

} // namespace quivela::cli
