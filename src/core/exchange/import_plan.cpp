/*
 * Works out an import plan from a parsed delimited table and the user's settings: which columns
 * hold time and position, where their errors come from, and the powers of ten that carry the
 * file's units to the motion's. makePlan runs three steps in order, each filling part of the
 * ImportPlan. chooseColumns picks time and position. chooseErrorColumns picks error columns and
 * any modes that a table written by exportTables states in its trailing rows. chooseUnits needs
 * both earlier results, reads header units and derives the shifts. Each step stops at its first
 * problem and returns it, leaving the plan filled so far.
 */
#include "exchange/import_plan.h"

#include <algorithm>
#include <array>

#include "exchange/decimal_text.h"
#include "exchange/units.h"
#include "texts/entry_texts.h"
#include "texts/exchange_texts.h"

namespace quivela::exchange {

namespace {

// Candidate names are compared with the comparable form of each heading text, which is lower case,
// so they must be lower case to ever match.
constexpr std::array<std::string_view, 5> kTimeNames{"t", "time", "tempo", "temps", "zeit"};
constexpr std::array<std::string_view, 8> kPositionNames{"x",      "s",        "position", "posizione",
                                                         "spazio", "distance", "pos",      "distanza"};
// Rows looked at to tell a column of numbers from a column of text.
constexpr std::size_t kNumericSample = 50;

// Indexes into texts::kExportColumns that match the third and fourth columns exportTables writes
// (position error, time error), so an exported table's error columns can be found by their header
// text.
enum ExportColumn : std::size_t { ExportPositionError = 2, ExportTimeError = 3 };

// A header text as compared with names: lower case, without what comes before
// a colon ("Latest: Time", "Run 1: Position").
std::string comparable(std::string_view name)
{
    // rfind takes the last colon, so in "A: B: Time" only the part after the second colon is kept;
    // a text with no colon is used whole.
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
    }
    return lowercaseAscii(splitHeading(name).name);
}

template <typename Names>
bool headingNamed(const ColumnHeading& heading, const Names& names)
{
    // Any one of the heading's texts matching is enough.
    for (const std::string& name : heading.names) {
        const std::string key = comparable(name);
        if (std::find(names.begin(), names.end(), key) != names.end()) {
            return true;
        }
    }
    return false;
}

bool anyLanguage(std::string_view text, const TriText& t)
{
    const std::string key = lowercaseAscii(text);
    // The text matches if it equals the Italian, English or French form, ignoring ASCII case.
    for (int language : {Italian, English, French}) {
        if (key == lowercaseAscii(pick(t, language))) {
            return true;
        }
    }
    return false;
}

bool isExportColumn(const ColumnHeading& heading, ExportColumn column)
{
    // Only the heading's last text is compared, and a heading with no text never matches.
    return !heading.names.empty() && anyLanguage(comparable(heading.names.back()), texts::kExportColumns[column]);
}
} // namespace

// Negative or out-of-range columns, including the -1 that marks an unchosen column, give a shared
// empty string, so short rows can be probed without a size check.
const std::string& cellAt(const TextRow& row, int column)
{
    static const std::string kEmpty;
    return column >= 0 && static_cast<std::size_t>(column) < row.cells.size() ? row.cells[static_cast<std::size_t>(column)]
                                                                                : kEmpty;
}

namespace {

bool isNumericColumn(const DelimitedTable& table, int column)
{
    int numbers = 0;
    int texts = 0;
    // Only the first kNumericSample rows are sampled, so text that starts further down does not
    // stop a column from counting as numeric.
    const std::size_t rows = std::min(table.rows.size(), kNumericSample);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string& cell = cellAt(table.rows[r], column);
        if (!cell.empty()) {
            (readDecimal(cell, table.decimalMark) ? numbers : texts) += 1;
        }
    }
    // Empty cells count for neither side, and a tie goes to numbers. A column with no readable
    // number is never numeric: for example, 20 numbers and 20 words give true, while 0 numbers and
    // 0 words give false.
    return numbers > 0 && numbers >= texts;
}

bool isWholeNumber(std::string_view text)
{
    // At most seven digits keeps the value at 9,999,999 or below, so std::stoi in namedColumn
    // cannot overflow an int.
    return !text.empty() && text.size() < 8 && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
}
} // namespace

std::optional<int> namedColumn(const DelimitedTable& table, std::string_view name)
{
    // A whole number is always read as a 1-based column number before any header is consulted. In
    // a 5-column table "3" gives index 2, while "0" or "6" gives nothing, even if a header reads
    // that way.
    if (isWholeNumber(name)) {
        const int number = std::stoi(std::string(name));
        return number >= 1 && number <= table.columnCount ? std::optional(number - 1) : std::nullopt;
    }
    const std::string key = lowercaseAscii(name);
    // Columns are scanned left to right, checking every header row for each, so the leftmost
    // matching column wins. A cell matches when written whole or in its comparable form, in both
    // cases ignoring ASCII case.
    for (int j = 0; j < table.columnCount; ++j) {
        for (const TextRow& row : table.headerRows) {
            const std::string& cell = cellAt(row, j);
            if (!cell.empty() && (lowercaseAscii(cell) == key || comparable(cell) == key)) {
                return j;
            }
        }
    }
    return std::nullopt;
}

namespace {

ExchangeProblem noSuchColumn(const DelimitedTable& table, std::string_view name)
{
    ExchangeProblem p{ProblemKind::NoSuchColumn};
    p.text = std::string(name);
    // The column count goes with the problem so that the message can say how many columns exist.
    p.number = table.columnCount;
    return p;
}

// Columns named in the settings are taken first and fail outright if absent; they need not be
// numeric. The others come from numeric columns, first by name, then by position.
std::optional<ExchangeProblem> chooseColumns(const DelimitedTable& table, const ImportSettings& settings, ImportPlan& plan)
{
    using Given = std::pair<const std::string*, int*>;
    for (auto [given, column] : {Given{&settings.timeColumn, &plan.time}, Given{&settings.positionColumn, &plan.position}}) {
        if (!given->empty()) {
            const auto found = namedColumn(table, *given);
            if (!found) {
                return noSuchColumn(table, *given);
            }
            *column = *found;
        }
    }
    std::vector<int> numeric;
    for (int j = 0; j < table.columnCount; ++j) {
        if (isNumericColumn(table, j)) {
            numeric.push_back(j);
        }
    }
    // Each lookup skips the column already given to the other quantity, so the automatic choices
    // never give both quantities the same column.
    const auto byName = [&](const auto& names, int other) {
        for (int j : numeric) {
            if (j != other && headingNamed(table.headings[static_cast<std::size_t>(j)], names)) {
                return j;
            }
        }
        return -1;
    };
    const auto firstOther = [&](int other) {
        for (int j : numeric) {
            if (j != other) {
                return j;
            }
        }
        return -1;
    };
    // Both name lookups run before either positional fallback, so a column named as position is
    // not taken as time by firstOther. Example: with numeric columns 0, 1, 2 headed "n", "x", "t",
    // time is 2 and position is 1; if no names match, time is 0 and position is 1.
    if (plan.time < 0) {
        plan.time = byName(kTimeNames, plan.position);
    }
    if (plan.position < 0) {
        plan.position = byName(kPositionNames, plan.time);
    }
    if (plan.time < 0) {
        plan.time = firstOther(plan.position);
    }
    if (plan.position < 0) {
        plan.position = firstOther(plan.time);
    }
    // Fewer than two numeric columns were available; the problem reports how many numeric columns
    // there were.
    if (plan.time < 0 || plan.position < 0) {
        ExchangeProblem p{ProblemKind::TooFewColumns};
        p.number = static_cast<long long>(numeric.size());
        return p;
    }
    // This is reached only when the settings name the same column for both quantities, because the
    // automatic choices exclude each other.
    if (plan.time == plan.position) {
        ExchangeProblem p{ProblemKind::SameColumn};
        p.number = plan.time + 1;
        return p;
    }
    return std::nullopt;
}

ExchangeProblem unitProblem(ProblemKind kind, const DelimitedTable& table, int column, std::string unit)
{
    ExchangeProblem p{kind};
    p.line = table.headings[static_cast<std::size_t>(column)].unitLine;
    // The 1-based column is given only when unitLine is positive; otherwise it stays 0.
    p.column = p.line > 0 ? column + 1 : 0;
    p.text = std::move(unit);
    return p;
}

// Powers of ten relative to the metre: 1 cm is 10^-2 m and 1 mm is 10^-3 m.
int lengthPowerOf(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::m: return 0;
    case LengthUnit::cm: return -2;
    case LengthUnit::mm: return -3;
    }
    return 0;
}

std::string_view lengthUnitName(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::m: return "m";
    case LengthUnit::cm: return "cm";
    case LengthUnit::mm: return "mm";
    }
    return "m";
}

// The power of ten of a column's stated unit, checked as a length or a time;
// `fallback` when it states none.
std::optional<ExchangeProblem> columnPower(const DelimitedTable& table, int column, bool length, int fallback,
                                           int& power)
{
    // A missing unit is not an error here; a caller that requires a unit checks for it before
    // calling.
    const std::string& unit = table.headings[static_cast<std::size_t>(column)].unit;
    if (unit.empty()) {
        power = fallback;
        return std::nullopt;
    }
    const auto stated = length ? lengthPower(unit) : timePower(unit);
    if (!stated) {
        return unitProblem(length ? ProblemKind::NotALength : ProblemKind::NotATime, table, column, unit);
    }
    power = *stated;
    return std::nullopt;
}

std::optional<ExchangeProblem> chooseUnits(const DelimitedTable& table, const ImportSettings& settings, ImportPlan& plan)
{
    int timePowerOfFile = 0;
    if (auto problem = columnPower(table, plan.time, false, 0, timePowerOfFile)) {
        return problem;
    }
    // Any time unit other than plain seconds gets the label "ms". timeShift keeps the file's own
    // power, which is applied to every time cell.
    plan.timeUnit = timePowerOfFile == 0 ? "s" : "ms";
    plan.timeShift = timePowerOfFile;

    int filePower = 0;
    // A unit chosen in the settings overrides the header, which is then not read. Without that
    // setting, the position header must state a unit.
    if (settings.fromUnit) {
        filePower = lengthPowerOf(*settings.fromUnit);
        plan.positionUnit = lengthUnitName(*settings.fromUnit);
    } else {
        const std::string& unit = table.headings[static_cast<std::size_t>(plan.position)].unit;
        if (unit.empty()) {
            ExchangeProblem p{ProblemKind::UnitNotStated};
            p.number = plan.position + 1;
            return p;
        }
        if (auto problem = columnPower(table, plan.position, true, 0, filePower)) {
            return problem;
        }
        plan.positionUnit = bareUnit(unit);
    }
    // Unless the settings decide, a file in metres gives an SI motion, and any other length gives
    // a motion with power -2. Example: a file in mm (-3) with si unset gives positionShift -3 -
    // (-2) = -1, and a file in cm gives 0.
    plan.si = settings.si.value_or(filePower == 0);
    const int motionPower = plan.si ? 0 : -2;
    plan.positionShift = filePower - motionPower;

    // An error column states its own unit or shares its quantity's.
    if (plan.positionError.column >= 0) {
        // A position error column that states no unit of its own takes the position's file unit.
        // Its shift is measured against the same motion unit as the positions.
        int power = filePower;
        if (auto problem = columnPower(table, plan.positionError.column, true, filePower, power)) {
            return problem;
        }
        plan.positionError.shift = power - motionPower;
    } else {
        plan.positionError.shift = plan.positionShift;
    }
    // Time errors start from the time shift. When a column is chosen, columnPower overwrites the
    // shift with that column's own power, or with the time file's power if the column states none.
    plan.timeError.shift = plan.timeShift;
    if (plan.timeError.column >= 0) {
        if (auto problem = columnPower(table, plan.timeError.column, false, timePowerOfFile, plan.timeError.shift)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The rows after a table exported by Quivela that say how its errors were given.
void readExportedModes(const DelimitedTable& table, ImportPlan& plan)
{
    // Rows are matched by the group name in their first cell, and a later row for the same group
    // overwrites an earlier one.
    for (const TextRow& row : table.trailingRows) {
        const std::string& group = cellAt(row, 0);
        ErrorPlan* target = anyLanguage(group, texts::kPositionErrorsGroup) ? &plan.positionError
                            : anyLanguage(group, texts::kTimeErrorsGroup)   ? &plan.timeError
                                                                            : nullptr;
        if (target == nullptr) {
            continue;
        }
        // The second cell names the mode in any of the three languages. The third cell is
        // rewritten as grid text when it reads as a decimal, and kept as written otherwise.
        for (std::uint8_t mode = ErrorUnknown; mode <= ErrorIndividual; ++mode) {
            if (anyLanguage(cellAt(row, 1), texts::kExportErrorModes[mode])) {
                target->exportedMode = mode;
                const std::string& value = cellAt(row, 2);
                const auto number = readDecimal(value, table.decimalMark);
                target->exportedValue = number ? cellText(*number, kCellTextCapacity).text : value;
            }
        }
    }
}

std::optional<ExchangeProblem> chooseErrorColumns(const DelimitedTable& table, const ImportSettings& settings,
                                                  ImportPlan& plan)
{
    const struct {
        const ErrorSource& source;
        ErrorPlan& plan;
        ExportColumn exported;
    } quantities[] = {{settings.positionError, plan.positionError, ExportPositionError},
                      {settings.timeError, plan.timeError, ExportTimeError}};
    // A column source must name an existing column. An automatic source takes the first heading
    // that matches the exported error column; if none matches, the column stays -1 and that is not
    // an error.
    bool automatic = false;
    for (const auto& q : quantities) {
        if (q.source.kind == ErrorSource::Kind::column) {
            const auto found = namedColumn(table, q.source.text);
            if (!found) {
                return noSuchColumn(table, q.source.text);
            }
            q.plan.column = *found;
        } else if (q.source.kind == ErrorSource::Kind::automatic) {
            automatic = true;
            for (int j = 0; j < table.columnCount; ++j) {
                if (isExportColumn(table.headings[static_cast<std::size_t>(j)], q.exported)) {
                    q.plan.column = j;
                    break;
                }
            }
        }
    }
    if (automatic) {
        // Modes are read into a scratch plan so that only quantities set to automatic receive
        // them.
        ImportPlan stated;
        readExportedModes(table, stated);
        for (const auto& q : quantities) {
            if (q.source.kind == ErrorSource::Kind::automatic) {
                const ErrorPlan& s = q.exported == ExportPositionError ? stated.positionError : stated.timeError;
                q.plan.exportedMode = s.exportedMode;
                q.plan.exportedValue = s.exportedValue;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The order is required: chooseUnits uses the time, position and error columns set by the two
// earlier steps as indexes into table.headings.
std::optional<ExchangeProblem> makePlan(const DelimitedTable& table, const ImportSettings& settings, ImportPlan& plan)
{
    if (auto problem = chooseColumns(table, settings, plan)) {
        return problem;
    }
    if (auto problem = chooseErrorColumns(table, settings, plan)) {
        return problem;
    }
    return chooseUnits(table, settings, plan);
}

// Only the exact lower-case names "m", "cm" and "mm" match.
std::optional<LengthUnit> lengthUnitNamed(std::string_view name)
{
    for (LengthUnit unit : {LengthUnit::m, LengthUnit::cm, LengthUnit::mm}) {
        if (name == lengthUnitName(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}

} // namespace quivela::exchange
