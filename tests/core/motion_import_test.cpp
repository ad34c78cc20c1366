/*
 * Checks importing delimited text tables (commas, tabs or semicolons, with either decimal mark)
 * into the manual-entry pages of a motion, then confirming those pages into the record. Each test
 * parses bytes with readDelimitedText and imports through a Window, which holds a record and the
 * pages opened over it, and often confirms afterwards. previewImport is checked to report the same
 * findings without changing the pages. Parameterized suites cover file styles that must import and
 * confirm, and column choices that must be refused with a given message. Bad cells pass the import
 * and are refused by the confirmation, which names their row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "exchange/motion_import.h"
#include "motion/manual_entry.h"
#include "support/sensor_file.h"
#include "texts/texts.h"

namespace quivela::exchange {
namespace {

using Texts = std::vector<std::string>;

DelimitedTable tableOf(const std::string& bytes)
{
    // On a parse failure the expectation reports the problem and an empty table is returned, so
    // the test goes on and fails on its own checks instead of crashing.
    auto read = readDelimitedText(bytes);
    EXPECT_TRUE(read.ok()) << problemMessage(read.problem(), English);
    return read.ok() ? read.value() : DelimitedTable{};
}

Texts firstTexts(const EntryPages::GridColumn& column, int rows)
{
    // Takes only the first rows entries, so rows must not exceed the column's size.
    return Texts(column.begin(), column.begin() + rows);
}

// A data-entry window as it opens, over its own record.
struct Window {
    // Declared before pages so it is built first, because pages is opened over this record in its
    // initializer.
    MotionRecord record;
    EntryPages pages = openEntryPages(record);

    Outcome<ImportReport> import(const DelimitedTable& table, const ImportSettings& settings)
    {
        auto report = importIntoPages(table, settings, pages);
        // The unit system chosen by the import is copied to the record, so the record and the
        // pages use the same units.
        record.setUnits(pages.si);
        return report;
    }
    // Empty when the pages are accepted into the record; otherwise it holds the two lines of the
    // refusal.
    std::optional<Refusal> confirm() { return confirmManualData(pages, record, English); }
};

struct StyleCase {
    const char* name;
    std::string bytes;
    ImportSettings settings;
    bool si;
    Texts positions;
    Texts times;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class ImportStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ImportStyleTest, FillsTheManualPageThatTheConfirmationAccepts)
{
    const StyleCase& c = GetParam();
    Window w;
    const auto report = w.import(tableOf(c.bytes), c.settings);
    ASSERT_TRUE(report.ok()) << problemMessage(report.problem(), English);
    const int n = static_cast<int>(c.positions.size());
    EXPECT_EQ(report.value().rowCount, n);
    EXPECT_EQ(w.pages.rowCount, n);
    EXPECT_TRUE(w.pages.variableIntervals);
    EXPECT_EQ(w.pages.si, c.si);
    EXPECT_EQ(firstTexts(w.pages.positionText, n), c.positions);
    EXPECT_EQ(firstTexts(w.pages.timeText, n), c.times);
    const auto refusal = w.confirm();
    // The streamed message dereferences refusal only when the expectation fails, that is, when
    // refusal holds a value.
    EXPECT_FALSE(refusal) << refusal->first << refusal->second;
    EXPECT_TRUE(w.record.dataConfirmed);
}

ImportSettings fromUnit(LengthUnit unit, std::optional<bool> si = std::nullopt)
{
    ImportSettings s;
    s.fromUnit = unit;
    s.si = si;
    return s;
}

ImportSettings withErrors(const char* position, const char* time)
{
    ImportSettings s;
    s.positionError = {ErrorSource::Kind::value, position};
    s.timeError = {ErrorSource::Kind::value, time};
    return s;
}

// Metres become centimetres (0.1021 m is 10.21); a names row and a units row keep metres when si
// is true; 0,12 m becomes 12 cm with a point; 12.5 mm is 1.25 cm and 40 ms is 0.040 s; a
// non-numeric label column is passed over; named x and t win over a leading frame column.
INSTANTIATE_TEST_SUITE_P(
    Styles, ImportStyleTest,
    ::testing::Values(
        StyleCase{"VideoAnalysisInMetresIntoCentimetres",
                  "mass A\nt,x,y\n0.000,0.1021,0.0500\n0.033,0.1150,0.0510\n0.067,0.1302,0.0498\n",
                  fromUnit(LengthUnit::m, false), false, {"10.21", "11.50", "13.02"}, {"0.000", "0.033", "0.067"}},
        StyleCase{"DataLoggerNamesAndUnitsRowsStayInMetres",
                  "Time\tPosition\ns\tm\n0\t0.315\n0.05\t0.322\n0.1\t0.336\n0.15\t0.357\n", withErrors("0.002", "0.01"),
                  true, {"0.315", "0.322", "0.336", "0.357"}, {"0", "0.05", "0.1", "0.15"}},
        StyleCase{"SemicolonsAndDecimalCommas", "tempo (s);posizione (m)\n0;0,12\n0,1;0,25\n0,2;0,41\n",
                  fromUnit(LengthUnit::m, false), false, {"12", "25", "41"}, {"0", "0.1", "0.2"}},
        StyleCase{"MillimetresAndMilliseconds", "t (ms),x (mm)\n0,12.5\n40,20.0\n80,31.5\n", ImportSettings{},
                  false, {"1.25", "2.00", "3.15"}, {"0.000", "0.040", "0.080"}},
        StyleCase{"UnknownNamesTakeTheFirstTwoNumericColumns", "label,a,b\nfirst,0,5\nsecond,1,7\nthird,2,11\n",
                  fromUnit(LengthUnit::cm), false, {"5", "7", "11"}, {"0", "1", "2"}},
        StyleCase{"ColumnsByNameOverAFrameColumn", "frame,x (cm),t (s)\n10,4,0.2\n11,6,0.3\n12,9,0.4\n",
                  ImportSettings{}, false, {"4", "6", "9"}, {"0.2", "0.3", "0.4"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Import, ASensorRunIsNeverCutSilently)
{
    // sensorFile gives a 500-row run under these headers, as the refusal message states.
    const DelimitedTable table = tableOf(test::sensorFile("Time (s)\tPosition (m)\n"));
    ImportSettings settings;
    settings.si = false;
    Window w;
    const auto refused = w.import(table, settings);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.problem().kind, ProblemKind::TooManyRows);
    // Every 6 keeps rows 1, 7, …, 499, which makes 84 rows, within the limit of 99.
    EXPECT_EQ(problemMessage(refused.problem(), English),
              "500 rows, but a motion holds at most 99: choose a range of rows or every k-th row (every 6 leaves 84)");
    // 8 is the row count the page opened with.
    EXPECT_EQ(w.pages.rowCount, 8) << "a refused import leaves the page as it was";

    settings.every = 6;
    const auto every = w.import(table, settings);
    ASSERT_TRUE(every.ok());
    EXPECT_EQ(every.value().rowCount, 84);
    EXPECT_EQ(every.value().sourceLines[1], 8); // data row 7 stands on line 8 of the file
    EXPECT_FALSE(w.confirm());
    EXPECT_EQ(w.record.rowCount, 84);
    // Row 2 is data row 7: six rows at 0.02 s after data row 1 add 0.12.
    EXPECT_EQ(w.record.text(MotionColumn::time, 2), "2.12");

    settings = ImportSettings{};
    settings.si = false;
    // Rows 101..199 are 99 rows, exactly the most a motion holds.
    settings.firstRow = 101;
    settings.lastRow = 199;
    settings.shiftTime = true;
    const ImportPreview preview = previewImport(table, settings);
    EXPECT_FALSE(preview.problem);
    EXPECT_EQ(preview.resultingRows, 99);
    EXPECT_EQ(preview.firstTime, "4.00");
    // The source times begin at 4.00, so shiftTime moves them to start at zero and reports the
    // shift as timeShift.
    EXPECT_FALSE(preview.timesStartAtZero);
    const auto range = w.import(table, settings);
    ASSERT_TRUE(range.ok());
    EXPECT_EQ(range.value().timeShift, "4.00");
    EXPECT_EQ(firstTexts(w.pages.timeText, 3), (Texts{"0.00", "0.02", "0.04"}));
    EXPECT_FALSE(w.confirm());

    // Row 501 lies past the 500 data rows, so the whole range is refused.
    settings.lastRow = 501;
    const auto outside = w.import(table, settings);
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(problemMessage(outside.problem(), English), "rows 101:501 lie outside the 500 data rows");
}

TEST(Import, ABadCellIsRefusedByTheConfirmationNamingItsRow)
{
    struct Case {
        const char* file;
        const char* second; // the confirmation's second line
        int row;
        int line;
    };
    // The row is the data row, and the line adds one for the header; a word or a cut text in the
    // position column passes the import, and only the confirmation refuses it.
    for (const Case& c : {Case{"t,x (cm)\n0,1\n1,2\n2,abc\n3,4.5\n", "3° position is not definite", 3, 4},
                          Case{"t,x (cm)\n0,1\n1,2\n2,3\nthree,4.5\n", "4° position is not definite", 4, 5},
                          Case{"t,x (cm)\n0,1\n1,2\n2,123456789x\n", "3° position is not definite", 3, 4}}) {
        Window w;
        const auto report = w.import(tableOf(c.file), ImportSettings{});
        ASSERT_TRUE(report.ok()) << c.file;
        EXPECT_EQ(report.value().sourceLines[static_cast<std::size_t>(c.row - 1)], c.line);
        const auto refusal = w.confirm();
        ASSERT_TRUE(refusal) << c.file;
        EXPECT_EQ(refusal->second, c.second);
    }
    // A text that would read as a number once cut to a cell is marked as cut.
    Window w;
    ASSERT_TRUE(w.import(tableOf("t,x (cm)\n0,1\n1,2\n2,123456789x\n"), ImportSettings{}).ok());
    // Ten characters are cut to eight plus an ellipsis, so the cell cannot be read as the number
    // 123456789.
    EXPECT_EQ(w.pages.positionText[2], "12345678…");
}

TEST(Import, ACellWithTheOtherDecimalMarkIsUnreadableAtItsLineAndColumn)
{
    Window w;
    const auto report = w.import(tableOf("t;x (cm)\n0;0,5\n1;1,5\n2;2.5\n3;3,5\n"), ImportSettings{});
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.problem().line, 4);
    EXPECT_EQ(report.problem().column, 2);
    EXPECT_EQ(problemMessage(report.problem(), English), "line 4, column 2: “2.5” does not use the file's decimal mark (“,”)");
}

TEST(Import, RowsWithoutATimeOrAPositionAreLeftOutAndCounted)
{
    Window w;
    const DelimitedTable table = tableOf("t,x (cm),y\n0,1,5\n1,,6\n2,3,7\n3,4,\n");
    const auto report = w.import(table, ImportSettings{});
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.value().skippedRows, 1);
    EXPECT_EQ(firstTexts(w.pages.positionText, 3), (Texts{"1", "3", "4"}));
    // These are the file lines of the kept rows.
    EXPECT_EQ(report.value().sourceLines, (std::vector<int>{2, 4, 5}));
    // The preview counts the same skipped row without importing.
    EXPECT_EQ(previewImport(table, ImportSettings{}).skippedRows, 1);
}

struct ChoiceCase {
    const char* name;
    const char* file;
    const char* time;
    const char* position;
    ProblemKind problem;
    const char* message;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ColumnChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ColumnChoiceTest, IsRefusedWithItsReason)
{
    const ChoiceCase& c = GetParam();
    ImportSettings s;
    // An empty text leaves that column to be found from the table.
    s.timeColumn = c.time;
    s.positionColumn = c.position;
    Window w;
    const auto report = w.import(tableOf(c.file), s);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.problem().kind, c.problem);
    EXPECT_EQ(problemMessage(report.problem(), English), c.message);
}

// Each name or number must resolve to a table column: "3" is past two columns, and "x" and "2"
// name the same one; units must be stated and must be a length (m, cm, mm) or a time (s, ms), and
// three rows are the least.
INSTANTIATE_TEST_SUITE_P(
    Choices, ColumnChoiceTest,
    ::testing::Values(
        ChoiceCase{"UnknownName", "t,x (cm)\n0,1\n1,2\n2,3\n", "", "velocity", ProblemKind::NoSuchColumn,
                   "no column “velocity” (the table has 2 columns)"},
        ChoiceCase{"NumberPastTheLast", "t,x (cm)\n0,1\n1,2\n2,3\n", "3", "", ProblemKind::NoSuchColumn,
                   "no column “3” (the table has 2 columns)"},
        ChoiceCase{"SameColumnTwice", "t,x (cm)\n0,1\n1,2\n2,3\n", "x", "2", ProblemKind::SameColumn,
                   "column 2 is chosen for both the times and the positions"},
        ChoiceCase{"OneColumnOfNumbers", "t\n0\n1\n2\n", "", "", ProblemKind::TooFewColumns,
                   "two columns of numbers are needed (times and positions); the file has 1"},
        ChoiceCase{"UnitNotStated", "t,x\n0,1\n1,2\n2,3\n", "", "", ProblemKind::UnitNotStated,
                   "the file does not state the unit of the positions (column 2): choose m, cm or mm"},
        ChoiceCase{"PixelsAreNoLength", "t,x\ns,px\n0,1\n1,2\n2,3\n", "", "", ProblemKind::NotALength,
                   "line 2, column 2: the unit “px” is not a length (m, cm, mm)"},
        ChoiceCase{"MinutesAreNotTaken", "t (min),x (cm)\n0,1\n1,2\n2,3\n", "", "", ProblemKind::NotATime,
                   "line 1, column 1: the unit “min” is not a time (s, ms)"},
        ChoiceCase{"TwoRowsAreTooFew", "t,x (cm)\n0,1\n1,2\n", "", "", ProblemKind::TooFewRows,
                   "2 rows: a motion needs at least 3"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Import, ColumnsAreChosenByNumberOrHeaderAndTheUserUnitWins)
{
    // The header says px, but fromUnit mm overrides it, so 10 mm becomes 1.0 cm.
    const DelimitedTable table = tableOf("Latest: Time (s),Latest: Position (px),Velocity (m/s)\n0,10,1\n1,20,1\n2,30,1\n");
    ImportSettings s;
    // The time column is chosen by number and the position column by its full header text.
    s.timeColumn = "1";
    s.positionColumn = "Latest: Position (px)";
    s.fromUnit = LengthUnit::mm;
    const ImportPreview preview = previewImport(table, s);
    EXPECT_FALSE(preview.problem);
    EXPECT_EQ(preview.positionColumn, 2);
    EXPECT_EQ(preview.positionUnit, "mm");
    EXPECT_FALSE(preview.si);
    Window w;
    ASSERT_TRUE(w.import(table, s).ok());
    EXPECT_EQ(firstTexts(w.pages.positionText, 3), (Texts{"1.0", "2.0", "3.0"}));
}

TEST(Import, ErrorsComeFromColumnsOrOneValue)
{
    const DelimitedTable table =
        tableOf("t (s),x (m),dx (m),dt (s)\n0,0.10,0.002,0.01\n1,0.30,0.004,0.01\n2,0.70,0.005,0.01\n");
    ImportSettings s;
    s.si = false;
    // A header name picks a column of individual errors, and "4" picks column 4 by number.
    s.positionError = errorSourceFromText(table, "dx");
    s.timeError = errorSourceFromText(table, "4");
    ASSERT_EQ(s.positionError.kind, ErrorSource::Kind::column);
    Window w;
    ASSERT_TRUE(w.import(table, s).ok());
    EXPECT_EQ(w.pages.positionErrorMode, ErrorIndividual);
    // 0.002 m per row becomes 0.2 cm.
    EXPECT_EQ(firstTexts(w.pages.positionErrorText, 3), (Texts{"0.2", "0.4", "0.5"}));
    EXPECT_EQ(w.pages.timeErrorMode, ErrorEqualAbsolute) << "equal errors are one absolute error";
    EXPECT_EQ(w.pages.timeAbsoluteError, "0.01");
    ASSERT_FALSE(w.confirm());
    EXPECT_EQ(w.record.text(MotionColumn::positionError, 2), " ± 0.4");

    // "2%" is a percent of each position, and "0,05" is a single value written with a decimal
    // comma.
    s.positionError = errorSourceFromText(table, "2%");
    s.timeError = errorSourceFromText(table, "0,05");
    ASSERT_EQ(s.timeError.kind, ErrorSource::Kind::value);
    ASSERT_TRUE(w.import(table, s).ok());
    EXPECT_EQ(w.pages.positionErrorMode, ErrorEqualPercent);
    EXPECT_EQ(w.pages.positionPercentError, "2");
    EXPECT_EQ(w.pages.timeErrorMode, ErrorEqualAbsolute);
    EXPECT_EQ(w.pages.timeAbsoluteError, "0.05");

    // No error given: the error page keeps what the student set there.
    Window untouched;
    // Set before the import to show that an import without errors leaves the mode as it was; the
    // time mode keeps the page's opening value.
    untouched.pages.positionErrorMode = ErrorUnknown;
    ASSERT_TRUE(untouched.import(table, ImportSettings{}).ok());
    EXPECT_EQ(untouched.pages.positionErrorMode, ErrorUnknown);
    EXPECT_EQ(untouched.pages.timeErrorMode, ErrorEqualPercent);
}

TEST(Import, DigitsACellCannotHoldAreCountedNotHidden)
{
    Window w;
    const auto report =
        w.import(tableOf("t,x (m)\n0,0.123456789\n1,0.3\n2,-0.0123456789\n3,0.5\n"), fromUnit(LengthUnit::m, false));
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(w.pages.positionText[0], "12.345679"); // the same 32-bit number
    // 12.3456789 needs more digits than a cell holds, but the shortened text reads back as the
    // same 32-bit number, so the cell counts as shortened.
    EXPECT_EQ(report.value().shortenedCells, 1);
    EXPECT_EQ(w.pages.positionText[2], "-1.234568");
    EXPECT_EQ(report.value().roundedCells, 1);
    EXPECT_EQ(report.value().firstRoundedLine, 4);
    EXPECT_EQ(report.value().firstRoundedColumn, 2);
}

TEST(Import, ThePreviewStatesWhatWasFound)
{
    const DelimitedTable table = tableOf("Time;Position\ns;cm\n0,5;1,25\n1,0;2,50\n1,5;4,00\n");
    // The third argument limits firstRows to two rows.
    const ImportPreview p = previewImport(table, ImportSettings{}, 2);
    EXPECT_EQ(p.separator, Separator::semicolon);
    EXPECT_EQ(p.decimalMark, ',');
    EXPECT_TRUE(p.decimalMarkSeen);
    // Names and units make two header rows before the data.
    EXPECT_EQ(p.headerRowCount, 2);
    EXPECT_EQ(p.dataRowCount, 3);
    EXPECT_EQ(p.columnNames, (Texts{"Time", "Position"}));
    EXPECT_EQ(p.columnUnits, (Texts{"s", "cm"}));
    ASSERT_EQ(p.firstRows.size(), 2U);
    // firstRows keep the cells as written, decimal commas included.
    EXPECT_EQ(p.firstRows[1].cells, (Texts{"1,0", "2,50"}));
    EXPECT_EQ(p.timeColumn, 1);
    EXPECT_EQ(p.positionColumn, 2);
    // 0 means no position error column was found.
    EXPECT_EQ(p.positionErrorColumn, 0);
    EXPECT_EQ(p.positionUnit, "cm");
    EXPECT_EQ(p.timeUnit, "s");
    EXPECT_EQ(p.resultingRows, 3);
    // The first time is 0.5, written with a point.
    EXPECT_EQ(p.firstTime, "0.5");
    EXPECT_FALSE(p.timesStartAtZero);
    EXPECT_FALSE(p.problem);

    // A preview still shows the table when the import cannot go ahead.
    const ImportPreview blocked = previewImport(tableOf("t,x\n0,1\n1,2\n2,3\n"), ImportSettings{});
    ASSERT_TRUE(blocked.problem);
    EXPECT_EQ(blocked.problem->kind, ProblemKind::UnitNotStated);
    EXPECT_EQ(blocked.positionColumn, 2);
    EXPECT_EQ(blocked.resultingRows, 3);
}

} // namespace
} // namespace quivela::exchange
