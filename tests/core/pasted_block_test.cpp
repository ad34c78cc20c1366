/*
 * Checks that pasteIntoPages writes a tab- and newline-separated block into the entry pages. It
 * starts at a 1-based column and row, turns decimal commas into points and skips a header line.
 * The row count grows when a block reaches past it, and a pasted error column sets the error mode.
 * A block that does not fit is refused with a message and leaves the pages unchanged. A cell that
 * is not a number is stored as written, and confirmManualData later names its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/pasted_block.h"
#include "texts/texts.h"

namespace quivela::exchange {
namespace {

using Texts = std::vector<std::string>;

// Rows are 1-based and both ends are included. For example, rows 1 to 5 copy elements 0 to 4.
Texts rowsOf(const EntryPages::GridColumn& column, int first, int last)
{
    return Texts(column.begin() + first - 1, column.begin() + last);
}

// record is declared before pages, so it is built first. This matters because the default
// initializer of pages reads it, and members are initialized in declaration order.
struct Window {
    MotionRecord record;
    EntryPages pages = openEntryPages(record);
};

TEST(PastedBlock, OneColumnWithDecimalCommasFillsFromTheSelectedRowDown)
{
    Window w;
    // The block starts at row 2, so row 1 stays empty and the three values land in rows 2 to 4.
    const auto pasted = pasteIntoPages("0,25\r\n0,5\r\n1\r\n", Measured::positions, 1, 2, w.pages);
    ASSERT_TRUE(pasted.ok()) << problemMessage(pasted.problem(), English);
    EXPECT_EQ(pasted.value().rows, 3);
    EXPECT_EQ(rowsOf(w.pages.positionText, 1, 5), (Texts{"", "0.25", "0.5", "1", ""}));
    EXPECT_EQ(w.pages.rowCount, 8);
    EXPECT_EQ(w.pages.positionErrorMode, ErrorEqualAbsolute); // no error pasted
    EXPECT_FALSE(w.pages.variableIntervals);
}

TEST(PastedBlock, TwoColumnsOfTimesBringTheirErrorsAndGrowTheRowCount)
{
    Window w;
    // Twelve data rows follow the header. Row i holds "i,5" and "0,01", so the first time is 0.5.
    std::string block = "t (s)\terr\n"; // a header copied along is not data
    for (int i = 0; i < 12; ++i) {
        block += std::to_string(i) + ",5\t0,01\n";
    }
    const auto pasted = pasteIntoPages(block, Measured::times, 1, 1, w.pages);
    ASSERT_TRUE(pasted.ok()) << problemMessage(pasted.problem(), English);
    EXPECT_EQ(pasted.value().columns, 2);
    EXPECT_TRUE(pasted.value().rowCountGrew);
    EXPECT_EQ(w.pages.rowCount, 12);
    EXPECT_EQ(rowsOf(w.pages.timeText, 1, 3), (Texts{"0.5", "1.5", "2.5"}));
    EXPECT_EQ(rowsOf(w.pages.timeErrorText, 11, 12), (Texts{"0.01", "0.01"}));
    EXPECT_TRUE(w.pages.variableIntervals);
    EXPECT_EQ(w.pages.timeErrorMode, ErrorIndividual);
}

TEST(PastedBlock, ABlockThatDoesNotFitChangesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        int column;
        int row;
        const char* message;
    };
    // The error column leaves only one column from column 2. Starting at row 97 leaves rows 97, 98
    // and 99, which is three rows for a block of five.
    const Case cases[] = {
        {"two columns into the error column", "1\t0.1\n2\t0.1\n", 2, 1,
         "the pasted block has 2 columns, but from this cell there are 1"},
        {"past row 99", "1\n2\n3\n4\n5\n", 1, 97,
         "the pasted block has 5 rows, but from row 97 only 3 are left (a motion holds at most 99)"},
        {"three columns", "1\t2\t3\n4\t5\t6\n", 1, 1, "the pasted block has 3 columns, but from this cell there are 2"},
        {"no number at all", "abc\ndef\n", 1, 1, "no row of numbers in the file"},
    };
    for (const Case& c : cases) {
        Window w;
        // The copy is taken before the paste so that the failed paste can be shown to change
        // nothing.
        const EntryPages before = w.pages;
        const auto pasted = pasteIntoPages(c.text, Measured::positions, c.column, c.row, w.pages);
        ASSERT_FALSE(pasted.ok()) << c.name;
        EXPECT_EQ(problemMessage(pasted.problem(), English), c.message) << c.name;
        EXPECT_EQ(w.pages.positionText, before.positionText) << c.name;
        EXPECT_EQ(w.pages.rowCount, before.rowCount) << c.name;
    }
}

TEST(PastedBlock, ABadCellLandsAsWrittenAndTheConfirmationNamesItsRow)
{
    Window w;
    const auto pasted = pasteIntoPages("0\n1,5\n3,x\n4,5\n6\n7\n8\n9\n", Measured::positions, 1, 1, w.pages);
    ASSERT_TRUE(pasted.ok()) << problemMessage(pasted.problem(), English);
    // Index 2 is row 3. The cell keeps its comma because it was not read as a number.
    EXPECT_EQ(w.pages.positionText[2], "3,x");
    const auto refusal = confirmManualData(w.pages, w.record, English);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->second, "3° position is not definite");
}

} // namespace
} // namespace quivela::exchange
