// libFuzzer target for delimited text brought in from another program: the
// reader, the import preview, the import onto the data-entry pages, their
// confirmation, and for a confirmed motion everything that shows it.
// The input starts with the choices (one byte each: separator, decimal mark,
// language, length unit, units, shifted times, step, first and last row),
// then four lines (time column, position column, position errors, time
// errors: empty for automatic, "-" for none), then the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/delimited_text.h"
#include "exchange/motion_import.h"
#include "lab.h"
#include "motion/manual_entry.h"
#include "motion/numbers.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"

using namespace quivela;
using namespace quivela::exchange;
using fuzz::check;

namespace {

// `typedUtf8`: whether what the user typed (column names, errors), which a
// message may quote as it stands, is UTF-8; the file's cells always are once read.
void checkProblem(const ExchangeProblem& problem, bool typedUtf8 = true)
{
    // Every problem must read as one non-empty line in each of the three languages; UTF-8 is
    // demanded only when the text typed by the user was UTF-8.
    for (int language = 0; language < 3; ++language) {
        const std::string message = problemMessage(problem, language);
        check(!message.empty() && message.find('\n') == std::string::npos, "a problem is not one line");
        check(!typedUtf8 || fuzz::validUtf8(message), "a problem's message is not UTF-8");
    }
}

// lastLine is shared across calls, so header, data and trailing rows together must have strictly
// increasing line numbers: each group in file order and none overlapping the next.
void checkRows(const std::vector<TextRow>& rows, int& lastLine)
{
    for (const TextRow& row : rows) {
        check(row.line > lastLine, "rows out of the file's order");
        lastLine = row.line;
        for (const std::string& cell : row.cells) {
            check(fuzz::validUtf8(cell), "a cell is not UTF-8");
        }
    }
}

// Holds for every table that was read: at least one data row, one heading per column, no row wider
// than the table, and all text in UTF-8.
void checkTable(const DelimitedTable& table, const ReadChoices& choices)
{
    check(!table.rows.empty(), "a table without data rows");
    check(table.headings.size() == static_cast<std::size_t>(table.columnCount), "a heading per column");
    for (const TextRow& row : table.rows) {
        check(row.cells.size() <= static_cast<std::size_t>(table.columnCount), "a row wider than the table");
    }
    int lastLine = 0;
    checkRows(table.headerRows, lastLine);
    checkRows(table.rows, lastLine);
    checkRows(table.trailingRows, lastLine);
    for (const ColumnHeading& h : table.headings) {
        check(fuzz::validUtf8(h.name) && fuzz::validUtf8(h.unit), "a heading is not UTF-8");
    }
    // A separator or decimal mark left unset is detected by the reader; one given in the choices
    // must be the one the table reports.
    check(!choices.separator || table.separator == *choices.separator, "the separator chosen is not the one read");
    check(!choices.decimalMark || table.decimalMark == *choices.decimalMark, "the mark chosen is not the one read");
}

// Compares every listed field of the pages, so a failed import can be shown to have left them as
// they were.
bool samePages(const EntryPages& a, const EntryPages& b)
{
    return a.positionErrorMode == b.positionErrorMode && a.timeErrorMode == b.timeErrorMode &&
           a.positionAbsoluteError == b.positionAbsoluteError && a.positionPercentError == b.positionPercentError &&
           a.timeAbsoluteError == b.timeAbsoluteError && a.timePercentError == b.timePercentError &&
           a.positionText == b.positionText && a.positionErrorText == b.positionErrorText &&
           a.timeText == b.timeText && a.timeErrorText == b.timeErrorText && a.rowCount == b.rowCount &&
           a.shownRows == b.shownRows && a.variableIntervals == b.variableIntervals && a.si == b.si;
}

// An empty line gives the default ErrorSource, "-" gives none, and any other text is resolved
// against the table's columns by errorSourceFromText.
ErrorSource errorSource(const DelimitedTable& table, const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    if (text == "-") {
        return {ErrorSource::Kind::none, {}};
    }
    return errorSourceFromText(table, text);
}

void checkImported(const EntryPages& pages, const ImportReport& report, const ImportPreview& preview)
{
    check(!preview.problem, "an import the preview said could not be made");
    check(report.rowCount == preview.resultingRows && report.skippedRows == preview.skippedRows,
          "the import's rows are not the preview's");
    check(report.rowCount >= kMinDataRows && report.rowCount <= kMaxDataRows, "an imported row count out of range");
    check(pages.rowCount == report.rowCount && report.sourceLines.size() == static_cast<std::size_t>(report.rowCount),
          "the pages' row count is not the report's");
    // Sorted with no two equal neighbours means strictly increasing: each imported row comes from
    // a distinct later line of the file.
    check(std::is_sorted(report.sourceLines.begin(), report.sourceLines.end()) &&
              std::adjacent_find(report.sourceLines.begin(), report.sourceLines.end()) == report.sourceLines.end(),
          "imported rows out of the file's order");
    check(pages.si == report.si && report.si == preview.si, "the units are not the preview's");
    for (const auto* column : {&pages.positionText, &pages.timeText, &pages.positionErrorText, &pages.timeErrorText}) {
        for (const std::string& cell : *column) {
            // A text that is no number goes as written, for the confirmation to name its row.
            check(fuzz::validUtf8(cell), "a grid cell is not UTF-8");
            // A cell may exceed kCellTextCapacity characters only if its first kCellTextCapacity
            // characters do not parse as a number, so cutting it to the cell can never leave a
            // number the import did not give.
            check(charCount(cell) <= kCellTextCapacity || !parseNumber(cutText(cell, kCellTextCapacity)),
                  "a number does not fit its grid cell");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are consumed in the order documented at the top: choices, four lines, then the
    // rest as the file.
    fuzz::FuzzInput input(data, size);
    ReadChoices choices;
    // 0 leaves the separator for detection; 1 to 4 pick Separator values 0 to 3.
    if (const int s = input.pick(0, 4); s > 0) {
        choices.separator = static_cast<Separator>(s - 1);
    }
    if (const int m = input.pick(0, 2); m > 0) {
        // 0 leaves the mark for detection, 1 gives '.', 2 gives ','.
        choices.decimalMark = m == 1 ? '.' : ',';
    }
    const int language = input.pick(0, 2);
    ImportSettings settings;
    // 0 leaves fromUnit unset; 1 to 3 pick LengthUnit values 0 to 2.
    if (const int u = input.pick(0, 3); u > 0) {
        settings.fromUnit = static_cast<LengthUnit>(u - 1);
    }
    // 0 leaves si at its default; 1 sets false, 2 sets true.
    if (const int si = input.pick(0, 2); si > 0) {
        settings.si = si == 2;
    }
    settings.shiftTime = input.pick(0, 1) == 1;
    // These ranges start at -1, so negative and zero values reach the import as well.
    settings.every = input.pick(-1, 6);
    settings.firstRow = input.pick(-1, 30);
    settings.lastRow = input.pick(-1, 250);
    settings.timeColumn = input.line();
    settings.positionColumn = input.line();
    const std::string positionError = input.line();
    const std::string timeError = input.line();

    const auto read = readDelimitedText(input.rest(), choices);
    // A read failure has no table to go on with, so only its message is checked.
    if (!read) {
        checkProblem(read.problem());
        return 0;
    }
    const DelimitedTable& table = read.value();
    checkTable(table, choices);
    settings.positionError = errorSource(table, positionError);
    settings.timeError = errorSource(table, timeError);

    const ImportPreview preview = previewImport(table, settings, 10);
    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    lab->language = static_cast<std::uint8_t>(language);
    EntryPages pages = openEntryPages(lab->motion);
    // A copy taken before the import, compared against the pages if the import fails.
    const EntryPages before = pages;
    const auto imported = importIntoPages(table, settings, pages);
    if (!imported) {
        // The message may quote the column names and error texts as typed, so UTF-8 is demanded
        // only when all four were UTF-8.
        checkProblem(imported.problem(), fuzz::validUtf8(settings.timeColumn) &&
                                             fuzz::validUtf8(settings.positionColumn) &&
                                             fuzz::validUtf8(positionError) && fuzz::validUtf8(timeError));
        check(samePages(pages, before), "a failed import changed the pages");
        if (preview.problem) {
            // When the preview found a problem, the import must fail with that same problem.
            check(imported.problem() == *preview.problem, "the import's problem is not the preview's");
        } else {
            // Found only while converting the cells.
            const ProblemKind kind = imported.problem().kind;
            // Without a preview problem, only these two kinds may appear, since the preview does
            // not convert the cells.
            check(kind == ProblemKind::OutOfRange || kind == ProblemKind::OtherDecimalMark,
                  "a problem the preview did not show");
        }
        return 0;
    }
    checkImported(pages, imported.value(), preview);
    // The record takes the imported units before confirmation reads the pages into it.
    lab->motion.setUnits(pages.si);
    // A refused confirmation ends the run once both of its shown texts are checked for UTF-8.
    if (const auto refusal = confirmManualData(pages, lab->motion, language)) {
        check(fuzz::validUtf8(refusal->shownFirst()) && fuzz::validUtf8(refusal->shownSecond()),
              "a refusal is not UTF-8");
        return 0;
    }
    // The last byte of the input, which was also read as part of the file, is passed on to
    // showEverywhere; an empty input passes 0.
    fuzz::showEverywhere(*lab, size > 0 ? data[size - 1] : 0);
    return 0;
}
