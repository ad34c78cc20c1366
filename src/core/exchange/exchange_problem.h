#pragma once
// Why data could not be brought in or taken out: a value the caller shows in
// the interface language, with the line and column of the file where there is one.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace quivela::exchange {

enum class ProblemKind {
    // Reading the file.
    TooLarge,       // number: the largest size read, in MiB
    Empty,          // no text at all
    NotText,        // line, column: a control byte
    UnclosedQuote,  // line, column: where the quoted cell opens
    NoNumbers,      // no row of numbers
    // Choosing what to import.
    NoSuchColumn,   // text: what was asked; number: the columns there are
    TooFewColumns,  // number: the columns holding numbers
    SameColumn,     // number: the column chosen twice
    NotALength,     // line, column (0 when the unit was given): text: the unit
    NotATime,       // as NotALength
    UnitNotStated,  // number: the column of the positions
    OtherDecimalMark, // line, column, text: the cell; number: the decimal mark of the file
    RowsOutside,    // number, other: FIRST and LAST asked; count: the data rows
    BadStep,        // number: the step asked
    TooManyRows,    // count: rows the choice leaves; number: a step that fits; other: the data rows
    TooFewRows,     // count: rows the choice leaves
    OutOfRange,     // line, column: a time too far from the first to shift
    // Pasting a block into a grid.
    PasteTooWide,     // number: the block's columns; other: the grid's columns from the selected one
    PastePastLastRow, // count: the block's rows; number: the selected row; other: the rows left
};

struct ExchangeProblem {
    ExchangeProblem() = default;
    explicit ExchangeProblem(ProblemKind what) : kind(what) {}

    ProblemKind kind = ProblemKind::NoNumbers;
    int line = 0;   // 1-based line of the file, 0 when none
    int column = 0; // 1-based cell (or character, for NotText and UnclosedQuote) of that line
    std::string text;
    long long number = 0;
    long long other = 0;
    long long count = 0;

    bool operator==(const ExchangeProblem&) const = default;
};

// One line in the interface language (0 Italian, 1 English, 2 French).
std::string problemMessage(const ExchangeProblem& problem, int language);

// A value or the problem that stopped it.
template <typename T>
class Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(ExchangeProblem problem) : state_(std::move(problem)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const ExchangeProblem& problem() const { return std::get<1>(state_); }

private:
    std::variant<T, ExchangeProblem> state_;
};

} // namespace quivela::exchange
