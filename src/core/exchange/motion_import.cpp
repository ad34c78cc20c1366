#include "exchange/motion_import.h"

#include <algorithm>

#include "exchange/decimal_text.h"
#include "exchange/import_plan.h"
#include "motion/numbers.h"
#include "texts/entry_texts.h"

namespace quivela::exchange {

namespace {

struct Selection {
    std::vector<const TextRow*> rows;
    int first = 1;
    int last = 0;
    int every = 1;
    int skipped = 0;
};

// The rows of first..last, every `every`-th, that hold a time and a position.
void pickRows(const DelimitedTable& table, const ImportPlan& plan, Selection& s)
{
    s.rows.clear();
    s.skipped = 0;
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
                                          const ImportPlan& plan, Selection& s)
{
    const int total = static_cast<int>(table.rows.size());
    s.first = settings.firstRow > 0 ? settings.firstRow : 1;
    s.last = settings.lastRow > 0 ? settings.lastRow : total;
    s.every = settings.every;
    if (s.every < 1) {
        ExchangeProblem p{ProblemKind::BadStep};
        p.number = s.every;
        return p;
    }
    if (settings.firstRow < 0 || settings.lastRow < 0 || s.first > s.last || s.last > total) {
        ExchangeProblem p{ProblemKind::RowsOutside};
        p.number = s.first;
        p.other = s.last;
        p.count = total;
        return p;
    }
    pickRows(table, plan, s);
    const int count = static_cast<int>(s.rows.size());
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
    CellConverter(const DelimitedTable& table, ImportReport& report) : table_(table), report_(report) {}

    // The number of a cell in the motion's units; nothing for a cell that is not a number.
    std::optional<DecimalNumber> number(const TextRow& row, int column, int shift)
    {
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
        return n->shifted(shift);
    }

    std::string text(const TextRow& row, int column, const DecimalNumber& n)
    {
        CellText t = cellText(n, kCellTextCapacity);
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
            return cellAsWritten(cellAt(row, column));
        }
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
    std::string text(typed);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) {
        text.pop_back();
        text.erase(text.find_last_not_of(' ') + 1);
    }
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
    if (source.kind == ErrorSource::Kind::value) {
        auto [text, percent] = typedError(source.text);
        setMode(percent ? ErrorEqualPercent : ErrorEqualAbsolute, percent ? "" : text, percent ? text : "");
        return;
    }
    if (plan.exportedMode == ErrorUnknown || plan.exportedMode == ErrorEqualPercent) {
        const bool percent = plan.exportedMode == ErrorEqualPercent;
        setMode(*plan.exportedMode, "", percent ? plan.exportedValue : "");
        return;
    }
    if (plan.column < 0) {
        return; // the error page keeps its settings
    }
    std::vector<std::string> errors;
    for (const TextRow* row : selection.rows) {
        errors.push_back(convert.convert(*row, plan.column, plan.shift));
    }
    const bool allEmpty = std::all_of(errors.begin(), errors.end(), [](const std::string& e) { return e.empty(); });
    const bool allEqual = std::all_of(errors.begin(), errors.end(), [&](const std::string& e) { return e == errors[0]; });
    if (allEmpty && plan.exportedMode != ErrorIndividual) {
        setMode(ErrorUnknown, "", "");
    } else if (allEqual && plan.exportedMode != ErrorIndividual) {
        setMode(ErrorEqualAbsolute, errors[0], "");
    } else {
        setMode(ErrorIndividual, "", "");
        std::copy(errors.begin(), errors.end(), pages.errorColumn(what).begin());
    }
}

} // namespace

std::string cellAsWritten(const std::string& cell)
{
    const std::string cut = cutText(cell, kCellTextCapacity);
    if (cut.size() < cell.size() && parseNumber(cut)) {
        return cutText(cell, kCellTextCapacity - 1) + "…";
    }
    return cell;
}

ErrorSource errorSourceFromText(const DelimitedTable& table, std::string_view text)
{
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
    const std::size_t shown = std::min(table.rows.size(), static_cast<std::size_t>(std::max(shownRows, 0)));
    p.firstRows.assign(table.rows.begin(), table.rows.begin() + static_cast<std::ptrdiff_t>(shown));
    p.every = settings.every;

    ImportPlan plan;
    if (auto problem = makePlan(table, settings, plan)) {
        p.problem = problem;
    }
    p.timeColumn = plan.time + 1;
    p.positionColumn = plan.position + 1;
    p.positionErrorColumn = plan.positionError.column + 1;
    p.timeErrorColumn = plan.timeError.column + 1;
    p.positionUnit = plan.positionUnit;
    p.timeUnit = plan.timeUnit;
    p.si = plan.si;
    if (p.problem && (plan.time < 0 || plan.position < 0)) {
        return p;
    }

    Selection selection;
    const auto rowProblem = selectRows(table, settings, plan, selection);
    if (!p.problem) {
        p.problem = rowProblem;
    }
    p.firstRow = selection.first;
    p.lastRow = selection.last;
    p.resultingRows = static_cast<int>(selection.rows.size());
    p.skippedRows = selection.skipped;
    if (!selection.rows.empty()) {
        ImportReport ignored;
        CellConverter convert(table, ignored);
        p.firstTime = convert.convert(*selection.rows.front(), plan.time, plan.timeShift);
        const auto first = convert.number(*selection.rows.front(), plan.time, plan.timeShift);
        p.timesStartAtZero = !first || first->isZero();
    }
    return p;
}

Outcome<ImportReport> importIntoPages(const DelimitedTable& table, const ImportSettings& settings, EntryPages& pages)
{
    ImportPlan plan;
    if (auto problem = makePlan(table, settings, plan)) {
        return *problem;
    }
    Selection selection;
    if (auto problem = selectRows(table, settings, plan, selection)) {
        return *problem;
    }

    ImportReport report;
    report.si = plan.si;
    EntryPages filled = pages;
    CellConverter convert(table, report);

    // The time subtracted: the first chosen time that is a number.
    std::optional<DecimalNumber> origin;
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
        filled.timeText[i] = convert.convert(row, plan.time, plan.timeShift, origin ? &*origin : nullptr);
        report.sourceLines.push_back(row.line);
    }
    applyErrors(settings.positionError, plan.positionError, Measured::positions, convert, selection, filled);
    applyErrors(settings.timeError, plan.timeError, Measured::times, convert, selection, filled);
    if (convert.problem()) {
        return *convert.problem();
    }

    report.rowCount = static_cast<int>(selection.rows.size());
    report.skippedRows = selection.skipped;
    setDataRowCount(filled, report.rowCount);
    filled.variableIntervals = true;
    filled.si = plan.si;
    pages = std::move(filled);
    return report;
}

} // namespace quivela::exchange
