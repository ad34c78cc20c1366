/*
 * Reads a parsed delimited table into a motion's entry pages, and previews what that import would
 * do. Both paths build a Plan the same way, then select rows with selectRows, which checks the
 * 1-based range, the step and the row-count limits. importIntoPages converts each chosen cell
 * through one CellConverter. The converter applies the plan's power-of-ten shifts, optionally
 * subtracts the first time, tallies shortened and rounded cells in the ImportReport and keeps the
 * first problem. Results go into a copy of the pages, which replaces the caller's pages only when
 * no problem arose.
 */
#include "exchange/motion_import.h"

#include <algorithm>
#include <array>

#include "exchange/decimal_text.h"
#include "exchange/units.h"
#include "motion/numbers.h"
#include "texts/entry_texts.h"
#include "texts/exchange_texts.h"

namespace quivela::exchange {

namespace {

// Lower-case header names tried when no time or position column is given; they are compared with
// the comparable form of each heading text.
constexpr std::array<std::string_view, 5> kTimeNames{"t", "time", "tempo", "temps", "zeit"};
constexpr std::array<std::string_view, 8> kPositionNames{"x",      "s",        "position", "posizione",
                                                         "spazio", "distance", "pos",      "distanza"};
// Rows looked at to tell a column of numbers from a column of text.
constexpr std::size_t kNumericSample = 50;

// Indexes of the position-error and time-error headers in texts::kExportColumns, matching the
// order in which exportTables writes its columns.
enum ExportColumn : std::size_t { ExportPositionError = 2, ExportTimeError = 3 };

// A header text as compared with names: lower case, without what comes before
// a colon ("Latest: Time", "Run 1: Position").
std::string comparable(std::string_view name)
{
    // Only the text after the last colon is kept, so "Run 1: Position" is compared by its part
    // after the colon.
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
    }
    return lowercaseAscii(splitHeading(name).name);
}

template <typename Names>
bool headingNamed(const ColumnHeading& heading, const Names& names)
{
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
    // The text matches if it equals any of the three language forms, ignoring ASCII case.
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

// Any column outside the row, including -1 for an unchosen column, yields a static empty string.
const std::string& cellAt(const TextRow& row, int column)
{
    static const std::string kEmpty;
    return column >= 0 && static_cast<std::size_t>(column) < row.cells.size() ? row.cells[static_cast<std::size_t>(column)]
                                                                                : kEmpty;
}

bool isNumericColumn(const DelimitedTable& table, int column)
{
    int numbers = 0;
    int texts = 0;
    // At most the first kNumericSample rows are sampled.
    const std::size_t rows = std::min(table.rows.size(), kNumericSample);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string& cell = cellAt(table.rows[r], column);
        if (!cell.empty()) {
            (readDecimal(cell, table.decimalMark) ? numbers : texts) += 1;
        }
    }
    // Empty cells are not counted, and a tie counts as numeric; a column with no number at all
    // never does.
    return numbers > 0 && numbers >= texts;
}

bool isWholeNumber(std::string_view text)
{
    // At most seven digits, so std::stoi below cannot overflow an int.
    return !text.empty() && text.size() < 8 && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
}

// A column the user names: its number, or a header text (whole, or without its unit).
std::optional<int> namedColumn(const DelimitedTable& table, std::string_view name)
{
    // A whole number always means a 1-based column. "2" gives index 1, while "0" or a number past
    // the last column gives nothing, without trying the headers.
    if (isWholeNumber(name)) {
        const int number = std::stoi(std::string(name));
        return number >= 1 && number <= table.columnCount ? std::optional(number - 1) : std::nullopt;
    }
    const std::string key = lowercaseAscii(name);
    // The leftmost column wins. A cell in any header row matches either whole or in its comparable
    // form, ignoring ASCII case.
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

ExchangeProblem noSuchColumn(const DelimitedTable& table, std::string_view name)
{
    ExchangeProblem p{ProblemKind::NoSuchColumn};
    p.text = std::string(name);
    p.number = table.columnCount;
    return p;
}

// How the errors of one quantity arrive.
struct ErrorPlan {
    int column = -1;
    int shift = 0;
    std::optional<std::uint8_t> exportedMode; // the mode a Quivela table states
    std::string exportedValue;
};

// Filled in steps by makePlan. In a column field, -1 means none was chosen; after a problem, the
// fields hold whatever was set so far.
struct Plan {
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

// Columns named in the settings are honoured even if they are not numeric. The others come from
// numeric columns, by name first and then the first remaining one, and each lookup skips the
// column taken by the other quantity.
std::optional<ExchangeProblem> chooseColumns(const DelimitedTable& table, const ImportSettings& settings, Plan& plan)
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
    // Both name lookups run before either fallback. Example: with numeric columns headed "a", "t",
    // "b", time is 1 by name and position is 0 as the first other column.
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
    // Fewer than two usable numeric columns; the problem reports how many numeric columns there
    // were.
    if (plan.time < 0 || plan.position < 0) {
        ExchangeProblem p{ProblemKind::TooFewColumns};
        p.number = static_cast<long long>(numeric.size());
        return p;
    }
    // Only settings that name one column for both quantities reach this; the number is that
    // column, 1-based.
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
    // The column is given only with a positive unit line, so a message never points at a column
    // without its line.
    p.column = p.line > 0 ? column + 1 : 0;
    p.text = std::move(unit);
    return p;
}

// Powers of ten of each length unit relative to the metre.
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

std::optional<ExchangeProblem> chooseUnits(const DelimitedTable& table, const ImportSettings& settings, Plan& plan)
{
    int timePowerOfFile = 0;
    if (auto problem = columnPower(table, plan.time, false, 0, timePowerOfFile)) {
        return problem;
    }
    // Any time unit other than plain seconds gets the label "ms". timeShift is the file's power,
    // applied to every time cell.
    plan.timeUnit = timePowerOfFile == 0 ? "s" : "ms";
    plan.timeShift = timePowerOfFile;

    int filePower = 0;
    // A length unit from the settings replaces the header's, which is then not read. Otherwise the
    // position header must state a unit, or the plan stops with UnitNotStated naming the 1-based
    // column.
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
    // Unless set, si follows the file: metres give an SI motion (power 0), anything else the power
    // -2 motion. Example: header "mm" (-3) with si unset gives positionShift -3 - (-2) = -1.
    // Header "m" gives 0, and header "cm" with si forced on gives -2.
    plan.si = settings.si.value_or(filePower == 0);
    const int motionPower = plan.si ? 0 : -2;
    plan.positionShift = filePower - motionPower;

    // An error column states its own unit or shares its quantity's.
    if (plan.positionError.column >= 0) {
        int power = filePower;
        if (auto problem = columnPower(table, plan.positionError.column, true, filePower, power)) {
            return problem;
        }
        plan.positionError.shift = power - motionPower;
    } else {
        plan.positionError.shift = plan.positionShift;
    }
    // Time errors start from the time shift. A chosen time error column replaces it with its own
    // unit's power, or with the time file's power when it states none.
    plan.timeError.shift = plan.timeShift;
    if (plan.timeError.column >= 0) {
        if (auto problem = columnPower(table, plan.timeError.column, false, timePowerOfFile, plan.timeError.shift)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The rows after a table exported by Quivela that say how its errors were given.
void readExportedModes(const DelimitedTable& table, Plan& plan)
{
    // Only trailing rows whose first cell is one of the two group names count, and a later row for
    // a group replaces an earlier one.
    for (const TextRow& row : table.trailingRows) {
        const std::string& group = cellAt(row, 0);
        ErrorPlan* target = anyLanguage(group, texts::kPositionErrorsGroup) ? &plan.positionError
                            : anyLanguage(group, texts::kTimeErrorsGroup)   ? &plan.timeError
                                                                            : nullptr;
        if (target == nullptr) {
            continue;
        }
        // A recognised mode is stored with the third cell, rewritten as grid text when it reads as
        // a decimal and kept as written otherwise.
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
                                                  Plan& plan)
{
    // Pairs each setting with the plan part it fills and with the exported header to look for when
    // the source is automatic.
    const struct {
        const ErrorSource& source;
        ErrorPlan& plan;
        ExportColumn exported;
    } quantities[] = {{settings.positionError, plan.positionError, ExportPositionError},
                      {settings.timeError, plan.timeError, ExportTimeError}};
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
            // Automatic takes the first heading that matches the exported error column; if none
            // matches, the column stays -1 and that is not an error.
            for (int j = 0; j < table.columnCount; ++j) {
                if (isExportColumn(table.headings[static_cast<std::size_t>(j)], q.exported)) {
                    q.plan.column = j;
                    break;
                }
            }
        }
    }
    if (automatic) {
        // Modes go through a scratch plan so that quantities not set to automatic keep their own
        // modes.
        Plan stated;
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

// The order matters: chooseUnits uses plan.time, plan.position and both error columns, set by the
// two steps before it, as indexes into table.headings.
std::optional<ExchangeProblem> makePlan(const DelimitedTable& table, const ImportSettings& settings, Plan& plan)
{
    if (auto problem = chooseColumns(table, settings, plan)) {
        return problem;
    }
    if (auto problem = chooseErrorColumns(table, settings, plan)) {
        return problem;
    }
    return chooseUnits(table, settings, plan);
}

// A 1-based inclusive row range with a step; first 1 and last 0 make an empty range. rows point
// into the table, which must outlive the selection.
struct Selection {
    std::vector<const TextRow*> rows;
    int first = 1;
    int last = 0;
    int every = 1;
    int skipped = 0;
};

// The rows of first..last, every `every`-th, that hold a time and a position.
void pickRows(const DelimitedTable& table, const Plan& plan, Selection& s)
{
    s.rows.clear();
    s.skipped = 0;
    // Rows with an empty time or position cell count as skipped. Non-empty cells that are not
    // numbers are kept and handled at conversion.
    for (int r = s.first; r <= s.last; r += s.every) {
        const TextRow& row = table.rows[static_cast<std::size_t>(r - 1)];
        if (cellAt(row, plan.time).empty() || cellAt(row, plan.position).empty()) {
            ++s.skipped;
        } else {
            s.rows.push_back(&row);
        }
    }
}

std::optional<ExchangeProblem> selectRows(const DelimitedTable& table, const ImportSettings& settings,
                                          const Plan& plan, Selection& s)
{
    const int total = static_cast<int>(table.rows.size());
    // A setting of 0 means from the first row, or up to the last row.
    s.first = settings.firstRow > 0 ? settings.firstRow : 1;
    s.last = settings.lastRow > 0 ? settings.lastRow : total;
    s.every = settings.every;
    // The step is checked first, because a step below 1 would never advance the loop in pickRows.
    if (s.every < 1) {
        ExchangeProblem p{ProblemKind::BadStep};
        p.number = s.every;
        return p;
    }
    // Example: with 100 data rows, first 10 and last 5 fail. So does an empty table, where first 1
    // exceeds last 0.
    if (settings.firstRow < 0 || settings.lastRow < 0 || s.first > s.last || s.last > total) {
        ExchangeProblem p{ProblemKind::RowsOutside};
        p.number = s.first;
        p.other = s.last;
        p.count = total;
        return p;
    }
    pickRows(table, plan, s);
    const int count = static_cast<int>(s.rows.size());
    // With too many rows, the smallest step that fits is found by raising the step one at a time
    // and re-picking, because skipped rows make a step's count unpredictable. The problem gives
    // the current count, the step found and the rows it would keep.
    if (count > kMaxDataRows) {
        // The smallest step that fits, counted as the import would count it.
        Selection fit = s;
        while (static_cast<int>(fit.rows.size()) > kMaxDataRows) {
            ++fit.every;
            pickRows(table, plan, fit);
        }
        ExchangeProblem p{ProblemKind::TooManyRows};
        p.count = count;
        p.number = fit.every;
        p.other = static_cast<long long>(fit.rows.size());
        return p;
    }
    // Checked after the upper limit, on rows that hold both a time and a position.
    if (count < kMinDataRows) {
        ExchangeProblem p{ProblemKind::TooFewRows};
        p.count = count;
        return p;
    }
    return std::nullopt;
}

// Cells to grid texts, counting what could not be kept whole.
class CellConverter {
public:
    // The report is held by reference, so counts land in the caller's ImportReport.
    CellConverter(const DelimitedTable& table, ImportReport& report) : table_(table), report_(report) {}

    // The number of a cell in the motion's units; nothing for a cell that is not a number.
    std::optional<DecimalNumber> number(const TextRow& row, int column, int shift)
    {
        // A cell that fails with the table's mark but reads with the other one becomes
        // OtherDecimalMark. For example, mark '.' with a cell "1,5" that readDecimal accepts with
        // ','. Only the first problem of any kind is kept.
        const std::string& cell = cellAt(row, column);
        auto n = readDecimal(cell, table_.decimalMark);
        if (!n) {
            const char other = table_.decimalMark == '.' ? ',' : '.';
            if (!problem_ && cell.find(other) != std::string::npos && readDecimal(cell, other)) {
                ExchangeProblem p{ProblemKind::OtherDecimalMark};
                p.line = row.line;
                p.column = column + 1;
                p.text = cell;
                p.number = table_.decimalMark;
                problem_ = p;
            }
            return std::nullopt;
        }
        // The shift is the plan's power of ten from the file's unit to the motion's.
        return n->shifted(shift);
    }

    std::string text(const TextRow& row, int column, const DecimalNumber& n)
    {
        CellText t = cellText(n, kCellTextCapacity);
        // A sameFloat cell counts as shortened. A rounded cell is counted too, and only the first
        // one records its line and 1-based column, since roundedCells is still 0 at that point.
        if (t.fidelity == Fidelity::sameFloat) {
            ++report_.shortenedCells;
        } else if (t.fidelity == Fidelity::rounded && report_.roundedCells++ == 0) {
            report_.firstRoundedLine = row.line;
            report_.firstRoundedColumn = column + 1;
        }
        return std::move(t.text);
    }

    // A cell's text for the grid: its number converted, or the cell as written.
    std::string convert(const TextRow& row, int column, int shift, const DecimalNumber* minus = nullptr)
    {
        auto n = number(row, column, shift);
        if (!n) {
            // Cells that do not read as numbers, empty ones included, are kept as written through
            // cellAsWritten.
            return cellAsWritten(cellAt(row, column));
        }
        // With minus, the difference goes to the grid. A failed subtraction records OutOfRange if
        // no problem was recorded yet, and leaves the cell empty.
        if (minus != nullptr) {
            const auto difference = subtract(*n, *minus);
            if (!difference) {
                if (!problem_) {
                    ExchangeProblem p{ProblemKind::OutOfRange};
                    p.line = row.line;
                    p.column = column + 1;
                    problem_ = p;
                }
                return {};
            }
            n = difference;
        }
        return text(row, column, *n);
    }

    const std::optional<ExchangeProblem>& problem() const { return problem_; }

private:
    const DelimitedTable& table_;
    ImportReport& report_;
    std::optional<ExchangeProblem> problem_;
};

// "2%" or "0,5" as typed for an error: the field's text and whether it is a percentage.
std::pair<std::string, bool> typedError(std::string_view typed)
{
    // Spaces are trimmed at both ends, and again after a trailing '%' is removed. " 2 %" gives "2"
    // as a percentage. Text that is all spaces becomes empty: find_last_not_of then gives npos,
    // and npos + 1 is 0.
    std::string text(typed);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) {
        text.pop_back();
        text.erase(text.find_last_not_of(' ') + 1);
    }
    // Tried with '.' first, then ','. Text that reads with neither stays as typed after trimming.
    for (char mark : {'.', ','}) {
        if (const auto n = readDecimal(text, mark)) {
            return {cellText(*n, kCellTextCapacity).text, percent};
        }
    }
    return {text, percent};
}

// The errors of one quantity onto the pages.
void applyErrors(const ErrorSource& source, const ErrorPlan& plan, Measured what, CellConverter& convert,
                 const Selection& selection, EntryPages& pages)
{
    auto setMode = [&](std::uint8_t mode, std::string absolute, std::string percent) {
        pages.errorMode(what) = mode;
        pages.errorField(what, false) = std::move(absolute);
        pages.errorField(what, true) = std::move(percent);
    };
    // A typed value wins over anything in the file: it sets one equal error for every row, either
    // absolute or percent.
    if (source.kind == ErrorSource::Kind::value) {
        auto [text, percent] = typedError(source.text);
        setMode(percent ? ErrorEqualPercent : ErrorEqualAbsolute, percent ? "" : text, percent ? text : "");
        return;
    }
    // An exported table stating unknown or percent errors is taken as stated, and no column is
    // read. An empty exportedMode compares unequal to both.
    if (plan.exportedMode == ErrorUnknown || plan.exportedMode == ErrorEqualPercent) {
        const bool percent = plan.exportedMode == ErrorEqualPercent;
        setMode(*plan.exportedMode, "", percent ? plan.exportedValue : "");
        return;
    }
    // With no column and no applicable exported mode, the pages keep their error mode and fields
    // as they were.
    if (plan.column < 0) {
        return; // the error page keeps its settings
    }
    std::vector<std::string> errors;
    for (const TextRow* row : selection.rows) {
        // Each selected row's error is converted with the error column's own shift, so the list
        // lines up with the positions.
        errors.push_back(convert.convert(*row, plan.column, plan.shift));
    }
    const bool allEmpty = std::all_of(errors.begin(), errors.end(), [](const std::string& e) { return e.empty(); });
    const bool allEqual = std::all_of(errors.begin(), errors.end(), [&](const std::string& e) { return e == errors[0]; });
    // All-empty is tested before all-equal because an all-empty list is also all equal. An
    // exported ErrorIndividual always keeps values row by row. Example: "0.1", "0.1", "0.1" gives
    // equal absolute "0.1", while "0.1", "0.2" gives individual errors.
    if (allEmpty && plan.exportedMode != ErrorIndividual) {
        setMode(ErrorUnknown, "", "");
    } else if (allEqual && plan.exportedMode != ErrorIndividual) {
        setMode(ErrorEqualAbsolute, errors[0], "");
    } else {
        setMode(ErrorIndividual, "", "");
        // Copied into the page's error column from its start, so row i of the selection goes to
        // row i.
        std::copy(errors.begin(), errors.end(), pages.errorColumn(what).begin());
    }
}

} // namespace

std::optional<LengthUnit> lengthUnitNamed(std::string_view name)
{
    for (LengthUnit unit : {LengthUnit::m, LengthUnit::cm, LengthUnit::mm}) {
        if (name == lengthUnitName(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}

std::string cellAsWritten(const std::string& cell)
{
    const std::string cut = cutText(cell, kCellTextCapacity);
    // If a cell cut to the grid's capacity still reads as a number, it would show as a different
    // number, so its last kept character gives way to "…". Any other cell is returned whole.
    if (cut.size() < cell.size() && parseNumber(cut)) {
        return cutText(cell, kCellTextCapacity - 1) + "…";
    }
    return cell;
}

ErrorSource errorSourceFromText(const DelimitedTable& table, std::string_view text)
{
    // Text that names a column (a 1-based number or a header) becomes a column source, and
    // anything else, such as "0.5" or "2%", a typed value. A header reading "0.5" would therefore
    // make "0.5" a column.
    if (namedColumn(table, text)) {
        return {ErrorSource::Kind::column, std::string(text)};
    }
    return {ErrorSource::Kind::value, std::string(text)};
}

ImportPreview previewImport(const DelimitedTable& table, const ImportSettings& settings, int shownRows)
{
    ImportPreview p;
    p.encoding = table.encoding;
    p.separator = table.separator;
    p.decimalMark = table.decimalMark;
    p.decimalMarkSeen = table.decimalMarkSeen;
    p.headerRowCount = static_cast<int>(table.headerRows.size());
    p.dataRowCount = static_cast<int>(table.rows.size());
    p.columnCount = table.columnCount;
    for (const ColumnHeading& h : table.headings) {
        p.columnNames.push_back(h.name);
        p.columnUnits.push_back(h.unit);
    }
    // A negative shownRows shows no rows, and no more than the table's rows are ever copied.
    const std::size_t shown = std::min(table.rows.size(), static_cast<std::size_t>(std::max(shownRows, 0)));
    p.firstRows.assign(table.rows.begin(), table.rows.begin() + static_cast<std::ptrdiff_t>(shown));
    p.every = settings.every;

    Plan plan;
    // A plan problem is recorded, but the preview goes on with whatever the plan found.
    if (auto problem = makePlan(table, settings, plan)) {
        p.problem = problem;
    }
    // Columns are shown 1-based, so an unchosen -1 shows as 0.
    p.timeColumn = plan.time + 1;
    p.positionColumn = plan.position + 1;
    p.positionErrorColumn = plan.positionError.column + 1;
    p.timeErrorColumn = plan.timeError.column + 1;
    p.positionUnit = plan.positionUnit;
    p.timeUnit = plan.timeUnit;
    p.si = plan.si;
    // Rows cannot be picked without both columns, so the preview stops here.
    if (p.problem && (plan.time < 0 || plan.position < 0)) {
        return p;
    }

    Selection selection;
    const auto rowProblem = selectRows(table, settings, plan, selection);
    // A plan problem takes precedence over a row problem in the single problem slot.
    if (!p.problem) {
        p.problem = rowProblem;
    }
    p.firstRow = selection.first;
    p.lastRow = selection.last;
    p.resultingRows = static_cast<int>(selection.rows.size());
    p.skippedRows = selection.skipped;
    if (!selection.rows.empty()) {
        // Conversion counts go to a throwaway report, because the preview only needs the first
        // time.
        ImportReport ignored;
        CellConverter convert(table, ignored);
        p.firstTime = convert.convert(*selection.rows.front(), plan.time, plan.timeShift);
        const auto first = convert.number(*selection.rows.front(), plan.time, plan.timeShift);
        // A first time that is not a number counts as starting at zero.
        p.timesStartAtZero = !first || first->isZero();
    }
    return p;
}

Outcome<ImportReport> importIntoPages(const DelimitedTable& table, const ImportSettings& settings, EntryPages& pages)
{
    Plan plan;
    if (auto problem = makePlan(table, settings, plan)) {
        return *problem;
    }
    Selection selection;
    if (auto problem = selectRows(table, settings, plan, selection)) {
        return *problem;
    }

    ImportReport report;
    report.si = plan.si;
    // All writes go to a copy, and the caller's pages change only at the end, after every check.
    EntryPages filled = pages;
    CellConverter convert(table, report);

    // The time subtracted: the first chosen time that is a number.
    std::optional<DecimalNumber> origin;
    // The origin is the first selected time that reads as a number, in the motion's unit; if none
    // does, times are not shifted. Example: times 2.0, 2.5 and 3.0 s become 0, 0.5 and 1.0.
    if (settings.shiftTime) {
        for (const TextRow* row : selection.rows) {
            if ((origin = convert.number(*row, plan.time, plan.timeShift))) {
                report.timeShift = cellText(*origin, kCellTextCapacity).text;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const TextRow& row = *selection.rows[i];
        filled.positionText[i] = convert.convert(row, plan.position, plan.positionShift);
        // Every selected row is converted even after a problem, and the first problem is returned
        // below.
        filled.timeText[i] = convert.convert(row, plan.time, plan.timeShift, origin ? &*origin : nullptr);
        report.sourceLines.push_back(row.line);
    }
    applyErrors(settings.positionError, plan.positionError, Measured::positions, convert, selection, filled);
    applyErrors(settings.timeError, plan.timeError, Measured::times, convert, selection, filled);
    // Any problem raised while converting, including in the error columns, fails the whole import
    // and leaves the pages untouched.
    if (convert.problem()) {
        return *convert.problem();
    }

    report.rowCount = static_cast<int>(selection.rows.size());
    report.skippedRows = selection.skipped;
    // The row count, variable intervals and si are set on the copy before it replaces the pages.
    setDataRowCount(filled, report.rowCount);
    filled.variableIntervals = true;
    filled.si = plan.si;
    pages = std::move(filled);
    return report;
}

} // namespace quivela::exchange
