/*
 * Tests exportTables, which turns a confirmed motion into CR LF lines. It writes a header and one
 * line per row, a blank line and the fit table, then, when error modes are known, a blank line and
 * one line for each measured quantity. ExportOptions choose comma or tab separation, decimal
 * comma, language and a byte-order mark. Round trips type a motion, export it, parse it with
 * readDelimitedText, load it with importIntoPages and confirm it again, expecting each column and
 * fit to match. A motion built from loaded file rows checks the export without error modes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <sstream>
#include <string>
#include <vector>

#include "exchange/motion_export.h"
#include "exchange/motion_import.h"
#include "files/motion_file.h"
#include "motion/manual_entry.h"
#include "support/motions.h"
#include "texts/texts.h"

namespace quivela::exchange {
namespace {

using Lines = std::vector<std::string>;

// Splits on CR LF and fails if text follows the last CR LF, so the final line must end in one too.
Lines linesOf(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// The byte-order mark is turned off so the header starts the first line; default options turn it
// on.
ExportOptions plain(ExportFormat format = ExportFormat::csv, bool decimalComma = false, int language = English)
{
    ExportOptions o;
    o.format = format;
    o.decimalComma = decimalComma;
    o.byteOrderMark = false;
    o.language = language;
    return o;
}

TEST(Export, OneTableThenTheFitsThenHowTheErrorsWereGiven)
{
    const MotionRecord motion = test::squaresMotion(4);
    const ExportedTables out = exportTables(motion, plain());
    ASSERT_FALSE(out.refusal);
    const Lines lines = linesOf(out.bytes);
    // One header, four rows, a blank, the fit header, four fits, a blank and the two error lines.
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(lines[0], "time (s),position (cm),position error (cm),time error (s),velocity time (s),velocity (cm/s),"
                        "velocity error (cm/s),acceleration time (s),acceleration (cm/s²),acceleration error (cm/s²)");
    // The time error column is empty because time errors are unknown; the acceleration error is
    // the record's text without its leading " ± ", four bytes in UTF-8.
    EXPECT_EQ(lines[1], "0.00,0.00,0.50,,0.50,1.00,1.00,1.00,2.00," + motion.text(MotionColumn::accelerationError, 1).substr(4));
    // Four positions give three velocities and two accelerations.
    EXPECT_EQ(lines[3], "2.00,4.00,0.50,,2.50,5.00,1.00,,,") << "rows of the shorter columns are left empty";
    EXPECT_EQ(lines[4], "3.00,9.00,0.50,,,,,,,");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "fit,c0,c1,c2,score,u(c0),u(c1),u(c2),R²");
    EXPECT_EQ(lines[7].substr(0, 13), "s-t parabola,");
    EXPECT_EQ(lines[8].substr(0, 9), "s-t line,");
    EXPECT_EQ(lines[10], "a-t line,2,0,0,100,,,,") << "two points leave a line's uncertainties and R² undefined";
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "Errors on the distances,equal absolute,0.50,cm");
    EXPECT_EQ(lines[13], "Errors on the times,unknown");
}

TEST(Export, DecimalCommaTabsLanguagesAndQuotes)
{
    MotionRecord motion = test::squaresMotion(4);
    const Lines it = linesOf(exportTables(motion, plain(ExportFormat::csv, true, Italian)).bytes);
    // Italian with a decimal comma uses semicolons and translated headers.
    EXPECT_EQ(it[0].substr(0, 44), "tempo (s);spazio (cm);errore spazio (cm);err");
    EXPECT_EQ(it[4], "3,00;9,00;0,50;;;;;;;");
    EXPECT_EQ(it[10], "retta a-t;2;0;0;100;;;;");
    const Lines fr = linesOf(exportTables(motion, plain(ExportFormat::tsv, true, French)).bytes);
    // TSV keeps tab separators with a decimal comma.
    EXPECT_EQ(fr[4], "3,00\t9,00\t0,50\t\t\t\t\t\t\t");
    EXPECT_EQ(fr[12], "Erreurs sur les distances\tabsolues égales\t0,50\tcm");

    // A cell that holds the separator or a quote is quoted, its quotes doubled.
    motion.setText(MotionColumn::position, 2, "1,5 \"a\"");
    const Lines csv = linesOf(exportTables(motion, plain()).bytes);
    // Row 2's position holds a comma, the separator here, so it is quoted.
    EXPECT_EQ(csv[2].substr(0, 20), "1.00,\"1,5 \"\"a\"\"\",0.5");

    const ExportedTables withMark = exportTables(motion, ExportOptions{});
    // Default options start the bytes with the UTF-8 byte-order mark.
    EXPECT_EQ(withMark.bytes.substr(0, 3), "\xEF\xBB\xBF");
}

TEST(Export, RefusesAMotionThatIsNotConfirmed)
{
    MotionRecord motion = test::squaresMotion(4);
    motion.dataConfirmed = false;
    const ExportedTables out = exportTables(motion, plain(ExportFormat::csv, false, Italian));
    ASSERT_TRUE(out.refusal);
    EXPECT_EQ(out.refusal->first, "dati non validi o non confermati");
    EXPECT_TRUE(out.bytes.empty());
}

// What a student types; confirmed, exported, imported back and confirmed again.
struct RoundTripCase {
    const char* name;
    std::vector<std::string> positions;
    std::vector<std::string> times; // empty: constant intervals of ΔT = 1
    std::uint8_t positionMode;
    std::string positionField; // absolute or percentage, by the mode
    std::vector<std::string> positionErrors;
    std::uint8_t timeMode;
    std::string timeField;
    std::vector<std::string> timeErrors;
    bool si;
    ExportOptions options;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Copies texts into the first entries of a page column and leaves the rest untouched.
void typeColumn(EntryPages::GridColumn& column, const std::vector<std::string>& texts)
{
    std::copy(texts.begin(), texts.end(), column.begin());
}

MotionRecord typedMotion(const RoundTripCase& c)
{
    MotionRecord record;
    EntryPages pages = openEntryPages(record);
    record.setUnits(c.si);
    pages.si = c.si;
    // Modes are chosen before their fields are typed, since choosing resets them.
    selectErrorMode(pages, Measured::positions, c.positionMode);
    selectErrorMode(pages, Measured::times, c.timeMode);
    pages.errorField(Measured::positions, c.positionMode == ErrorEqualPercent) = c.positionField;
    pages.errorField(Measured::times, c.timeMode == ErrorEqualPercent) = c.timeField;
    setDataRowCount(pages, static_cast<int>(c.positions.size()));
    typeColumn(pages.positionText, c.positions);
    typeColumn(pages.positionErrorText, c.positionErrors);
    // Constant intervals keep the ΔT of 1 set on opening; applyTimeIntervals runs before the times
    // are typed because it rewrites them.
    pages.variableIntervals = !c.times.empty();
    EXPECT_FALSE(applyTimeIntervals(pages, record, English));
    typeColumn(pages.timeText, c.times);
    typeColumn(pages.timeErrorText, c.timeErrors);
    const auto refusal = confirmManualData(pages, record, English);
    // The streamed message is evaluated only when the assertion fails, which is when refusal holds
    // a value.
    EXPECT_FALSE(refusal) << refusal->first << refusal->second;
    return record;
}

void expectSameMotion(const MotionRecord& a, const MotionRecord& b)
{
    // The row counts must match before the rows are compared cell by cell.
    ASSERT_EQ(a.rowCount, b.rowCount);
    for (int column = 1; column <= kMotionColumns; ++column) {
        const auto c = static_cast<MotionColumn>(column);
        for (int row = 1; row <= a.rowCount; ++row) {
            EXPECT_EQ(a.text(c, row), b.text(c, row)) << "column " << column << " row " << row;
            EXPECT_EQ(a.value(c, row), b.value(c, row)) << "column " << column << " row " << row;
        }
    }
    EXPECT_EQ(a.positionErrorMode, b.positionErrorMode);
    EXPECT_EQ(a.timeErrorMode, b.timeErrorMode);
    EXPECT_EQ(a.lengthUnit, b.lengthUnit);
    EXPECT_EQ(a.positionParabolaFit, b.positionParabolaFit);
    EXPECT_EQ(a.positionLineFit, b.positionLineFit);
    EXPECT_EQ(a.velocityLineFit, b.velocityLineFit);
    EXPECT_EQ(a.accelerationLineFit, b.accelerationLineFit);
    EXPECT_EQ(a.fitText, b.fitText);
    EXPECT_EQ(a.positionDecimals, b.positionDecimals);
    EXPECT_EQ(a.velocityDecimals, b.velocityDecimals);
    EXPECT_EQ(a.accelerationDecimals, b.accelerationDecimals);
    EXPECT_EQ(a.meanPositionError, b.meanPositionError);
    EXPECT_EQ(a.meanVelocityError, b.meanVelocityError);
    EXPECT_EQ(a.meanAccelerationError, b.meanAccelerationError);
    EXPECT_EQ(a.accelerationsNonZero, b.accelerationsNonZero);
}

TEST_P(RoundTripTest, ATableExportedImportsBackToTheSameMotion)
{
    const RoundTripCase& c = GetParam();
    const MotionRecord original = typedMotion(c);
    ASSERT_TRUE(original.dataConfirmed);
    const ExportedTables exported = exportTables(original, c.options);
    ASSERT_FALSE(exported.refusal);

    // The exported bytes go through the parser and into fresh pages with default import settings.
    const auto table = readDelimitedText(exported.bytes);
    ASSERT_TRUE(table.ok()) << problemMessage(table.problem(), English);
    MotionRecord back;
    EntryPages pages = openEntryPages(back);
    const auto report = importIntoPages(table.value(), ImportSettings{}, pages);
    ASSERT_TRUE(report.ok()) << problemMessage(report.problem(), English);
    // Each cell must fit the pages unchanged, none shortened or rounded.
    EXPECT_EQ(report.value().shortenedCells + report.value().roundedCells, 0);
    // The record takes its units from what the import set on the pages, as typedMotion set them by
    // hand.
    back.setUnits(pages.si);
    const auto refusal = confirmManualData(pages, back, English);
    ASSERT_FALSE(refusal) << refusal->first << refusal->second;
    expectSameMotion(original, back);
}

ExportOptions options(ExportFormat format, bool decimalComma, int language, bool mark)
{
    ExportOptions o = plain(format, decimalComma, language);
    o.byteOrderMark = mark;
    return o;
}

// The cases cover comma and tab formats, decimal comma, all three languages, with and without the
// mark, and each error mode; the last checks that individual errors that are all equal stay
// individual.
INSTANTIATE_TEST_SUITE_P(
    Motions, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"StartValuesOfTheErrorPage", {"0", "1.1", "3.9", "9.2", "16", "24.8"}, {}, ErrorEqualAbsolute,
                      "0.5", {}, ErrorEqualPercent, "2.0", {}, false, options(ExportFormat::csv, false, English, true)},
        RoundTripCase{"IndividualErrorsInMetres", {"0.12", "0.31", "0.58", "0.93"}, {"0", "0.45", "0.9", "1.35"},
                      ErrorIndividual, "", {"0.01", "0.02", "0.015", "0.03"}, ErrorEqualAbsolute, "0.02", {}, true,
                      options(ExportFormat::tsv, false, Italian, false)},
        RoundTripCase{"UnknownErrorsDecimalCommaInFrench", {"2", "4.5", "8.25", "13"}, {"0", "0.5", "1.25", "2"},
                      ErrorUnknown, "", {}, ErrorUnknown, "", {}, false, options(ExportFormat::csv, true, French, true)},
        RoundTripCase{"PercentPositionsIndividualTimes", {"10", "12.5", "16", "21.5", "28"}, {"1", "2", "3", "4", "5"},
                      ErrorEqualPercent, "1.5", {}, ErrorIndividual, "", {"0.01", "0.01", "0.02", "0.01", "0.01"}, true,
                      options(ExportFormat::tsv, true, English, true)},
        RoundTripCase{"IndividualErrorsThatHappenToBeEqual", {"1", "2", "4", "7"}, {}, ErrorIndividual, "",
                      {"0.3", "0.3", "0.3", "0.3"}, ErrorUnknown, "", {}, false,
                      options(ExportFormat::csv, false, Italian, false)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Export, ALoadedMotionExportsItsRowsAndImportsBack)
{
    // A file of the motion above: no error modes travel with it, so the
    // import reads them from the columns.
    const MotionRecord typed = test::squaresMotion(5, 0.25F);
    // Rows hold the text of each column of a typed motion built with 0.25 as its second argument,
    // which the import finds again as the equal position error.
    std::vector<files::MotionFileRow> rows;
    for (int r = 1; r <= 5; ++r) {
        files::MotionFileRow row;
        for (int c = 1; c <= kMotionColumns; ++c) {
            row[static_cast<std::size_t>(c - 1)] = typed.text(static_cast<MotionColumn>(c), r);
        }
        rows.push_back(row);
    }
    MotionRecord loaded;
    files::applyLoadedRows(loaded, rows);
    loaded.rowCount = 8; // the data-entry page's count; the file's rows are the ones exported
    const Lines lines = linesOf(exportTables(loaded, plain()).bytes);
    // Header, five rows, a blank, the fit header and four fits.
    ASSERT_EQ(lines.size(), 12U) << "five rows and the fits, no error modes";

    const auto table = readDelimitedText(exportTables(loaded, plain()).bytes);
    ASSERT_TRUE(table.ok());
    MotionRecord back;
    EntryPages pages = openEntryPages(back);
    ASSERT_TRUE(importIntoPages(table.value(), ImportSettings{}, pages).ok());
    // The import infers an equal absolute error of 0.25 from the position error column, and
    // unknown errors from the empty time errors.
    EXPECT_EQ(pages.positionErrorMode, ErrorEqualAbsolute);
    EXPECT_EQ(pages.positionAbsoluteError, "0.25");
    EXPECT_EQ(pages.timeErrorMode, ErrorUnknown);
    ASSERT_FALSE(confirmManualData(pages, back, English));
    // The positions and velocity errors confirmed again match the typed motion.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(back.text(MotionColumn::position, r), typed.text(MotionColumn::position, r));
        EXPECT_EQ(back.text(MotionColumn::velocityError, r), typed.text(MotionColumn::velocityError, r));
    }
}

} // namespace
} // namespace quivela::exchange
