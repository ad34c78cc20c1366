#pragma once
// Which columns of a table an import reads, in which units, and where the
// errors come from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/delimited_text.h"
#include "exchange/motion_import.h"

namespace quivela::exchange {

// How the errors of one quantity arrive.
struct ErrorPlan {
    int column = -1;
    int shift = 0;
    std::optional<std::uint8_t> exportedMode; // the mode a Quivela table states
    std::string exportedValue;
};

struct ImportPlan {
    int time = -1;
    int position = -1;
    int positionShift = 0; // powers of ten from the file's units to the motion's
    int timeShift = 0;
    std::string positionUnit;
    std::string timeUnit = "s";
    bool si = false;
    ErrorPlan positionError;
    ErrorPlan timeError;
};

// The columns, error sources and unit shifts the settings and the table call
// for; the plan holds what was found before a problem.
std::optional<ExchangeProblem> makePlan(const DelimitedTable& table, const ImportSettings& settings, ImportPlan& plan);

// A column the user names: its number, or a header text (whole, or without its unit).
std::optional<int> namedColumn(const DelimitedTable& table, std::string_view name);

// The cell of a row in a column, empty past the row's end.
const std::string& cellAt(const TextRow& row, int column);

} // namespace quivela::exchange
