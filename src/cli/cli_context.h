#pragma once
// What every headless command gets: a freshly started program's state, the
// chosen output form and the three streams.
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "lab.h"

namespace quivela::cli {

// Bad usage or unreadable input: the message goes to stderr, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliContext {
    Lab lab;
    bool json = false;
    std::istream& in;
    std::ostream& out; // the result; leads nowhere when an output takes the standard output
    std::ostream& err;
    // Where an output named "-" goes, and whether one does (then a refusal is told on err).
    std::ostream* standardOutput = nullptr;
    bool outputIsStandardOutput = false;
};

using Arguments = std::vector<std::string>;

} // namespace quivela::cli
