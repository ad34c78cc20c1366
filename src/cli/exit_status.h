#pragma once

namespace quivela::cli {

// Every way the headless tool ends (docs/json.md lists them for scripts).
enum ExitStatus : int {
    ExitDone = 0,          // the result is printed or written
    ExitInternalFault = 1, // a fault of the program itself (a bug), said on stderr
    ExitUsage = 2,         // bad usage or an input that cannot be read, the cause on stderr
    ExitRefused = 3,       // the motion was refused by a check, its two message lines on stdout
};

} // namespace quivela::cli
