/*
 * Writes a confirmed motion as delimited text through DelimitedWriter and refuses an unconfirmed
 * one. The rows come out in a fixed order: a header naming the ten kColumns with their units, then
 * one row per source row, then a blank row. A fit header and one row per fit follow. Only for a
 * typed motion come another blank row and the two error-mode rows, which readExportedModes reads
 * back on import. Header and mode texts come from the same text tables that import matches
 * against, in the chosen language.
 */
#include "exchange/motion_export.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "exchange/delimited_writer.h"
#include "exchange/units.h"
#include "motion/manual_entry.h"
#include "motion/numbers.h"
#include "texts/entry_texts.h"
#include "texts/exchange_texts.h"
#include "texts/shell_texts.h"

namespace quivela::exchange {

namespace {

using C = MotionColumn;
using Row = std::vector<std::string>;

// The table's columns: the record's column, how many rows fewer than the
// motion it has, and its unit.
enum class UnitOf { seconds, length, velocity, acceleration };
struct ExportedColumn {
    C column;
    int fewerRows;
    UnitOf unit;
};
// The order of this array is also the index into texts::kExportColumns, which is why import looks
// for error headers at indexes 2 and 3. fewerRows empties the tail of a column: with 10 motion
// rows, velocity fills rows 1 to 9 and acceleration rows 1 to 8.
constexpr std::array<ExportedColumn, 10> kColumns{{
    {C::time, 0, UnitOf::seconds},
    {C::position, 0, UnitOf::length},
    {C::positionError, 0, UnitOf::length},
    {C::timeError, 0, UnitOf::seconds},
    {C::velocityTime, 1, UnitOf::seconds},
    {C::velocity, 1, UnitOf::velocity},
    {C::velocityError, 1, UnitOf::velocity},
    {C::accelerationTime, 2, UnitOf::seconds},
    {C::acceleration, 2, UnitOf::acceleration},
    {C::accelerationError, 2, UnitOf::acceleration},
}};

// Relies on the error columns having even values in MotionColumn.
bool isErrorColumn(C column) { return static_cast<int>(column) % 2 == 0; }

std::string unitLabel(const MotionRecord& motion, UnitOf unit)
{
    switch (unit) {
    case UnitOf::seconds: return "(s)";
    case UnitOf::length: return motion.lengthUnit;
    case UnitOf::velocity: return motion.velocityUnit;
    case UnitOf::acceleration: return motion.accelerationUnit;
    }
    return {};
}

// An error cell's number: its text without the leading " ± ".
std::string errorNumber(const std::string& text)
{
    static constexpr std::string_view kPrefix = " ± ";
    // Cells without the prefix pass through unchanged: " ± 0.5" gives "0.5", and "0.5" stays
    // "0.5".
    return text.compare(0, kPrefix.size(), kPrefix) == 0 ? text.substr(kPrefix.size()) : text;
}

std::string shortestFloat(float value)
{
    char buffer[48];
    // std::to_chars with no precision writes the shortest text that reads back to the same float,
    // and 48 characters is more than any float needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A coefficient's uncertainty or R², empty where it is undefined.
std::string optionalFloat(const std::optional<float>& value) { return value ? shortestFloat(*value) : std::string(); }

Row fitRow(std::string name, const FitResult& fit, const FitQuality& quality)
{
    return {std::move(name),
            shortestFloat(fit.c0),
            shortestFloat(fit.c1),
            shortestFloat(fit.c2),
            shortestFloat(fit.score),
            optionalFloat(quality.uncertainty[0]),
            optionalFloat(quality.uncertainty[1]),
            optionalFloat(quality.uncertainty[2]),
            optionalFloat(quality.r2)};
}

// How the errors of a typed motion were given, so that importing the table
// gives them back the same way.
Row errorModeRow(const MotionRecord& motion, Measured what, int language)
{
    const bool positions = what == Measured::positions;
    const std::uint8_t mode = positions ? motion.positionErrorMode : motion.timeErrorMode;
    Row row{text(positions ? texts::kPositionErrorsGroup : texts::kTimeErrorsGroup, language)};
    // A mode beyond ErrorIndividual has no mode text to write, so the row holds only the group
    // name.
    if (mode > ErrorIndividual) {
        return row;
    }
    row.push_back(text(texts::kExportErrorModes[mode], language));
    // Only the equal modes carry a value. The absolute one comes from the first row's error cell
    // together with its unit, and the percent one from the first percent error. Import reads the
    // third cell as the value.
    if (mode == ErrorEqualAbsolute) {
        row.push_back(errorNumber(motion.text(positions ? C::positionError : C::timeError, 1)));
        row.push_back(positions ? bareUnit(motion.lengthUnit) : "s");
    } else if (mode == ErrorEqualPercent) {
        row.push_back(shortestFloat(positions ? motion.positionPercentError[0] : motion.timePercentError[0]));
        row.push_back("%");
    }
    return row;
}

} // namespace

ExportedTables exportTables(const MotionRecord& motion, const ExportOptions& options)
{
    const int language = options.language;
    if (!motion.dataConfirmed) {
        return {Refusal{text(texts::kInvalidData, language), "", false}, {}};
    }
    const int n = motion.sourceRowCount();
    // Tab for TSV. For CSV, ';' is used with decimal commas so that the comma stays free for
    // numbers.
    DelimitedWriter out(options.format == ExportFormat::tsv ? '\t' : (options.decimalComma ? ';' : ','),
                        options.decimalComma, options.byteOrderMark);

    Row header;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        header.push_back(text(texts::kExportColumns[i], language) + " " + unitLabel(motion, kColumns[i].unit));
    }
    out.row(header);
    // Rows are 1-based, as motion.text expects, and every row gets all ten cells so the columns
    // stay aligned.
    for (int r = 1; r <= n; ++r) {
        Row cells;
        for (const ExportedColumn& c : kColumns) {
            const bool filled = r <= n - c.fewerRows;
            const std::string& cell = filled ? motion.text(c.column, r) : std::string();
            // Error cells lose their leading " ± " so that they read back as numbers on import.
            cells.push_back(isErrorColumn(c.column) ? errorNumber(cell) : cell);
        }
        out.row(cells);
    }

    out.row({});
    out.row({text(texts::kFitHeader, language), "c0", "c1", "c2", text(texts::kScoreHeader, language), "u(c0)",
             "u(c1)", "u(c2)", "R²"});
    const std::array<std::pair<const FitResult*, const FitQuality*>, 4> fits{{
        {&motion.positionParabolaFit, &motion.positionParabolaQuality},
        {&motion.positionLineFit, &motion.positionLineQuality},
        {&motion.velocityLineFit, &motion.velocityLineQuality},
        {&motion.accelerationLineFit, &motion.accelerationLineQuality},
    }};
    for (std::size_t i = 0; i < fits.size(); ++i) {
        out.row(fitRow(text(texts::kFitNames[i], language), *fits[i].first, *fits[i].second));
    }

    // Only a typed motion has error modes of its own; the record keeps those
    // of the last typed one while another source's motion is shown.
    if (!motion.sourceTimeLaw && !motion.sourceSimulation && !motion.sourceFile) {
        out.row({});
        out.row(errorModeRow(motion, Measured::positions, language));
        out.row(errorModeRow(motion, Measured::times, language));
    }
    return {std::nullopt, out.take()};
}

} // namespace quivela::exchange
