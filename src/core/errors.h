#pragma once
// The run-time errors of the system: a command that meets one ends, and the
// shell reports it in a message box; the program never aborts.
#include <stdexcept>
#include <string>

namespace quivela {

class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index or count outside its range (a text table row, a table row, a byte).
class RangeError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// Integer layout arithmetic that does not fit.
class OverflowError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// A file that cannot be created, opened, read or written.
class IoError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

} // namespace quivela
