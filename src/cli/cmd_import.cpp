/*
 * Runs the import command, which reads delimited text with times and positions and turns it into
 * the current motion through the same checks as the data-entry window. The text is parsed first,
 * using any --separator and --decimal-mark choice. settingsFrom then maps the remaining options
 * onto ImportSettings, resolving error columns against the parsed table. importIntoPages fills
 * entry pages, and confirmManualData checks them before the motion is saved or shown. Parse and
 * import problems become usage errors with a hint naming the options that help. Refusals from the
 * checks are printed with the file line of the row they name.
 */
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "cli/json_writer.h"
#include "cli/motion_output.h"
#include "exchange/delimited_text.h"
#include "exchange/motion_import.h"
#include "motion/manual_entry.h"
#include "texts/command_line_texts.h"
#include "texts/exchange_texts.h"

namespace quivela::cli {

namespace {

using exchange::ImportPreview;
using exchange::ImportReport;
using exchange::Separator;

// The index doubles as a Separator value, in separatorNamed and in writeImportJson, so reordering
// either list breaks both conversions.
constexpr const char* kSeparatorWords[] = {"tab", "semicolon", "comma", "blanks"}; // in Separator's order

// A word not in the list gives nullopt, which leaves choices.separator unset.
std::optional<Separator> separatorNamed(const std::string& word)
{
    for (std::size_t i = 0; i < std::size(kSeparatorWords); ++i) {
        if (word == kSeparatorWords[i]) {
            return static_cast<Separator>(i);
        }
    }
    return std::nullopt;
}

// FIRST:LAST, either side may be left out (the first, the last data row).
std::pair<int, int> rowRange(const std::string& text)
{
    // An empty side becomes 0, meaning its default. A given side must be all digits and at least
    // 1. So "20:" gives {20, 0} and ":99" gives {0, 99}, while "5" (no colon) and "0:5" both
    // throw.
    const auto side = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        if (part.empty()) {
            return value;
        }
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        if (result.ec != std::errc() || result.ptr != part.data() + part.size() || value < 1) {
            return std::nullopt;
        }
        return value;
    };
    const std::size_t colon = text.find(':');
    const std::string_view whole(text);
    const auto first = colon == std::string::npos ? std::nullopt : side(whole.substr(0, colon));
    const auto last = colon == std::string::npos ? std::nullopt : side(whole.substr(colon + 1));
    if (!first || !last) {
        throw UsageError("--rows wants FIRST:LAST, data rows numbered from 1, e.g. 1:99 or 20: (not '" + text + "')");
    }
    return {*first, *last};
}

// Options not given leave ImportSettings' defaults. Empty time and position columns let the import
// find the columns itself.
exchange::ImportSettings settingsFrom(const CommandWords& words, const exchange::DelimitedTable& table)
{
    exchange::ImportSettings settings;
    settings.timeColumn = words.value("--time").value_or("");
    settings.positionColumn = words.value("--position").value_or("");
    if (const auto error = words.value("--position-error")) {
        // Error sources are resolved against the table, so COL can be a header as well as a number
        // or value.
        settings.positionError = exchange::errorSourceFromText(table, *error);
    }
    if (const auto error = words.value("--time-error")) {
        settings.timeError = exchange::errorSourceFromText(table, *error);
    }
    if (const auto unit = words.value("--from-unit")) {
        settings.fromUnit = exchange::lengthUnitNamed(*unit);
    }
    // siUnits is consulted only when --units was given; otherwise settings.si keeps its default.
    if (words.value("--units")) {
        settings.si = siUnits(words);
    }
    if (const auto rows = words.value("--rows")) {
        std::tie(settings.firstRow, settings.lastRow) = rowRange(*rows);
    }
    if (const auto every = words.value("--every")) {
        // --every must be a whole number of at least 1.
        settings.every = wholeNumber(*every, 1, std::numeric_limits<int>::max(), "--every");
    }
    settings.shiftTime = words.flag("--shift-time");
    return settings;
}

// The options that make the choice the message asks for.
std::string optionHint(exchange::ProblemKind kind)
{
    using exchange::ProblemKind;
    switch (kind) {
    case ProblemKind::NoSuchColumn:
    case ProblemKind::SameColumn:
    case ProblemKind::TooFewColumns: return " (--time COL, --position COL)";
    case ProblemKind::UnitNotStated:
    case ProblemKind::NotALength: return " (--from-unit m|cm|mm)";
    case ProblemKind::OtherDecimalMark: return " (--decimal-mark)";
    case ProblemKind::RowsOutside:
    case ProblemKind::TooManyRows:
    case ProblemKind::TooFewRows: return " (--rows FIRST:LAST, --every K)";
    // Problems with no helpful option get no hint.
    default: return "";
    }
}

// A problem of the data or of the choices: the name, the line and column where there is one, and why.
[[noreturn]] void failWith(const CliContext& context, const std::string& path, const exchange::ExchangeProblem& problem)
{
    // The message joins the shown name, the cause separator, the problem text and the hint. For
    // example, a missing column ends in " (--time COL, --position COL)".
    throw UsageError(shownName(context, path) + text(texts::kCauseSeparator, context.lab.language) +
                     exchange::problemMessage(problem, context.lab.language) + optionHint(problem.kind));
}

// fillText takes strings, so every count is turned into text here.
std::string count(long long number) { return std::to_string(number); }

// What was read and taken, as lines for people.
void printSummary(std::ostream& out, const std::string& name, const ImportPreview& p, const ImportReport& r,
                  int language)
{
    // The single character is shown as written, for example "," for a comma decimal mark.
    const std::string mark(1, p.decimalMark);
    const auto separator = static_cast<std::size_t>(p.separator);
    out << fillText(pick(texts::kImportRead, language),
                    {name, count(p.dataRowCount), pick(texts::kSeparatorNames[separator], language), mark})
        << "\n";
    out << fillText(pick(texts::kImportColumns, language),
                    {count(p.timeColumn), p.timeUnit, count(p.positionColumn), p.positionUnit})
        << "\n";
    // The order must match kImportQuantities, because index i names the quantity of
    // errorColumns[i]. A column of 0 or less means there is no error column and prints no line.
    const int errorColumns[] = {p.positionErrorColumn, p.timeErrorColumn};
    for (std::size_t i = 0; i < 2; ++i) {
        if (errorColumns[i] > 0) {
            out << fillText(pick(texts::kImportErrorColumn, language),
                            {pick(texts::kImportQuantities[i], language), count(errorColumns[i])})
                << "\n";
        }
    }
    out << fillText(pick(texts::kImportRows, language),
                    {count(p.firstRow), count(p.lastRow), count(p.every), count(r.rowCount)})
        << "\n";
    // The skipped, shifted and shortened lines appear only when there is something to report. The
    // closing blank line separates the summary from the motion printed after it.
    if (r.skippedRows > 0) {
        out << fillText(pick(texts::kImportSkipped, language), {count(r.skippedRows)}) << "\n";
    }
    if (!r.timeShift.empty()) {
        out << fillText(pick(texts::kImportShifted, language), {r.timeShift}) << "\n";
    }
    if (r.shortenedCells > 0) {
        out << fillText(pick(texts::kImportShortened, language), {count(r.shortenedCells)}) << "\n";
    }
    out << "\n";
}

// Columns are numbered from 1, so 0 or less is written as null.
JsonWriter& columnOrNull(JsonWriter& json, int column) { return column > 0 ? json.value(column) : json.null(); }

void writeImportJson(JsonWriter& json, const ImportPreview& p, const ImportReport& r)
{
    json.beginObject();
    json.key("separator").value(kSeparatorWords[static_cast<std::size_t>(p.separator)]);
    json.key("decimalMark").value(std::string(1, p.decimalMark));
    json.key("headerRows").value(p.headerRowCount);
    json.key("dataRows").value(p.dataRowCount);
    json.key("timeColumn").value(p.timeColumn);
    json.key("positionColumn").value(p.positionColumn);
    columnOrNull(json.key("positionErrorColumn"), p.positionErrorColumn);
    columnOrNull(json.key("timeErrorColumn"), p.timeErrorColumn);
    json.key("timeUnit").value(p.timeUnit);
    json.key("positionUnit").value(p.positionUnit);
    json.key("firstRow").value(p.firstRow);
    json.key("lastRow").value(p.lastRow);
    json.key("every").value(p.every);
    json.key("skippedRows").value(r.skippedRows);
    json.key("shortenedCells").value(r.shortenedCells);
    json.key("roundedCells").value(r.roundedCells);
    // An empty timeShift means the times were not shifted, and it is written as null.
    if (r.timeShift.empty()) {
        json.key("timeShift").null();
    } else {
        json.key("timeShift").value(r.timeShift);
    }
    json.key("sourceLines").beginArray();
    for (const int line : r.sourceLines) {
        json.value(line);
    }
    json.endArray();
    json.endObject();
}

} // namespace

CommandSyntax importSyntax()
{
    CommandSyntax syntax{"import", "measurements from a video-analysis, data-logging or spreadsheet program as a motion",
                         {}, {}, {}};
    syntax.inputArgument("DATA", "delimited text (.csv, .tsv, .txt) with columns of times and positions; - for the "
                                 "standard input");
    syntax.option("--time", "COL", "the column of the times: its number (from 1) or its header")
        .option("--position", "COL", "the column of the positions: its number or its header")
        .option("--position-error", "COL|VALUE",
                "the positions' errors: a column, or one error for every row in the motion's units (0.5) or in "
                "percent (2%)")
        .option("--time-error", "COL|VALUE", "the times' errors: a column, or one error in s or percent")
        .choice("--units", {"si", "cgs"}, "the motion's units: SI (m, s) or cgs (cm, s); default SI when the file's "
                                          "positions are in metres, else cgs")
        .choice("--from-unit", {"m", "cm", "mm"}, "the unit of the file's positions, when the file does not state it")
        .option("--rows", "FIRST:LAST", "only the data rows FIRST to LAST (from 1; either may be left out)")
        .option("--every", "K", "only every K-th row of those, starting with the first")
        .flag("--shift-time", "subtract the first time from every time, so that the times start at 0")
        .choice("--separator", {"comma", "semicolon", "tab", "blanks"},
                "the separator between fields (default: found from the text)")
        .choice("--decimal-mark", {".", ","}, "the decimal mark of the whole file (default: found from the text)");
    motionOutputOption(syntax);
    syntax.details =
        "\n"
        "The columns are found by their header (t, time, tempo, temps, Zeit / x, s,\n"
        "position, posizione, spazio, distance, pos) when COL is not given, otherwise the\n"
        "first two columns of numbers are taken; the units from a units row or the header\n"
        "(\"x (m)\"). A motion holds 3 to 99 positions: choose --rows and --every for\n"
        "longer data, nothing is cut silently. The data then pass the data-entry window's\n"
        "checks, with its messages. Errors not given keep the error page's start settings\n"
        "(0.5 in the motion's units, 2% of the times); a table exported by Quivela brings\n"
        "its own.\n";
    return syntax;
}

int runImport(CliContext& context, const CommandWords& words)
{
    const std::string& path = words.arguments.front();
    const int language = context.lab.language;
    exchange::ReadChoices choices;
    if (const auto separator = words.value("--separator")) {
        choices.separator = separatorNamed(*separator);
    }
    if (const auto mark = words.value("--decimal-mark")) {
        // --decimal-mark offers only "." or ",", so its first character is the whole mark.
        choices.decimalMark = mark->front();
    }
    // Reading is bounded by kLargestDataFile.
    const auto table = exchange::readDelimitedText(readInputOrFail(context, path, exchange::kLargestDataFile), choices);
    if (!table) {
        failWith(context, path, table.problem());
    }
    // The settings need the parsed table to resolve error columns by header.
    const exchange::ImportSettings settings = settingsFrom(words, table.value());

    MotionRecord& record = context.lab.motion;
    // The import writes into entry pages opened from the record, not into the record itself; the
    // record changes only through the checks below.
    EntryPages pages = openEntryPages(record);
    const auto report = exchange::importIntoPages(table.value(), settings, pages);
    if (!report) {
        failWith(context, path, report.problem());
    }
    const ImportReport& imported = report.value();
    // Rounded cells only produce a warning, giving how many there were and the line and column of
    // the first one; the import goes on.
    if (imported.roundedCells > 0) {
        context.err << "quivela import: " << shownName(context, path) << text(texts::kCauseSeparator, language)
                    << fillText(pick(texts::kImportRounded, language),
                                {count(imported.roundedCells), count(imported.firstRoundedLine),
                                 count(imported.firstRoundedColumn)})
                    << "\n";
    }
    // The preview, built with the same settings, supplies the columns, units and row range shown
    // in the summary and the JSON.
    const ImportPreview preview = exchange::previewImport(table.value(), settings, 0);
    // The record takes the pages' unit system before confirmManualData checks the pages against
    // it.
    record.setUnits(pages.si);
    if (const auto refusal = confirmManualData(pages, record, language)) {
        // The refusal names a row of the grid; the file's line is where to mend it.
        if (refusal->row >= 1 && static_cast<std::size_t>(refusal->row) <= imported.sourceLines.size()) {
            const auto line = imported.sourceLines[static_cast<std::size_t>(refusal->row - 1)];
            context.err << "quivela import: "
                        << fillText(pick(texts::kImportRowLine, language),
                                    {count(refusal->row), count(line), shownName(context, path)})
                        << "\n";
        }
        // An error larger than its value: often the start settings, 0.5 m on data in metres.
        const bool startErrors = (!words.value("--position-error") && preview.positionErrorColumn == 0) ||
                                 (!words.value("--time-error") && preview.timeErrorColumn == 0);
        // The start-errors hint is added only when the refusal is full, names a row, and start
        // errors are in play.
        if (refusal->full && refusal->row > 0 && startErrors) {
            context.err << "quivela import: " << text(texts::kImportStartErrors, language) << "\n";
        }
        return printRefusal(context, *refusal);
    }
    // The motion is saved only after the checks pass, so a refused import writes no file.
    if (const auto out = words.value("-o")) {
        saveMotionTo(context, *out);
    }
    if (context.json) {
        JsonWriter json(context.out);
        // The single endObject below closes what beginResult opened; writeImportJson and
        // writeMotionJson close their own objects.
        json.beginResult().key("import");
        writeImportJson(json, preview, imported);
        json.key("motion");
        writeMotionJson(json, record);
        json.endObject();
        context.out << "\n";
        return ExitDone;
    }
    // The summary comes first and then the motion, whose printing also decides the exit status.
    printSummary(context.out, shownName(context, path), preview, imported, language);
    return printMotion(context);
}

} // namespace quivela::cli
