/*
 * Tests motionTable and tablePrintLines on s = t² motions from squaresMotion. It covers the rows
 * and headers of the three pages, headers cut to their width, motions too short for some pages,
 * the alignment of the time column, and printing a hundred rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/motions.h"
#include "motion/numbers.h"
#include "motion/tables.h"

namespace quivela {
namespace {

using C = MotionColumn;
using test::squaresMotion;

// s = t² with equal absolute position errors of 0.5 and unknown time errors.

TEST(TablesTest, RowsHeadersAndCellsOfTheThreePages)
{
    // With t = 0..7 and s = t², the second position row is t = 1, s = 1, carrying the 0.5 error
    // squaresMotion gives.
    const MotionRecord r = squaresMotion(8);
    struct Case {
        TablePage page;
        std::size_t rows;
        TableRow header;
        TableRow second;
    };
    // Each page has one row fewer than the one before. Velocity row 1 is (4 - 1) / 1 = 3 at the
    // midpoint time 1.5. The velocities 3 at 1.5 and 5 at 2.5 then give acceleration (5 - 3) / 1 =
    // 2 at time 2.
    const Case cases[] = {
        {TablePositionTime, 8, {"Spazio (cm)", "Tempo (s)"}, {"1.00 ± 0.50", "1.00"}},
        {TableVelocityTime, 7, {"Velocità (cm/s)", "Tempo (s)"}, {"3.00 ± 1.00", "1.50"}},
        {TableAccelerationTime, 6, {"Acceler (cm/s²)", "Tempo (s)"}, {"2.00 ± 0.67", "2.00"}},
    };
    for (const Case& c : cases) {
        const MotionTable table = motionTable(r, c.page);
        EXPECT_EQ(table.rows.size(), c.rows) << c.page;
        EXPECT_EQ(table.header.quantity, c.header.quantity);
        EXPECT_EQ(table.header.time, c.header.time);
        // Asserting here stops the case before rows[1] is read on a table that is too short.
        ASSERT_GE(table.rows.size(), 2U);
        EXPECT_EQ(table.rows[1].quantity, c.second.quantity) << c.page;
        EXPECT_EQ(table.rows[1].time, c.second.time) << c.page;
    }
}

TEST(TablesTest, HeadersStayItalianAndAreCutToTheirCapacity)
{
    MotionRecord r = squaresMotion(4);
    r.setUnits(true);
    EXPECT_EQ(motionTable(r, TablePositionTime).header.quantity, "Spazio (m)");
    EXPECT_EQ(motionTable(r, TableAccelerationTime).header.quantity, "Acceler (m/s²)");
    r.lengthUnit = "(kilometres)";
    r.velocityUnit = "(kilometres/h)";
    r.accelerationUnit = "(kilometres/h²)";
    // The long units are cut at a different length on each page: 14 characters for position, 16
    // for velocity and 15 for acceleration.
    EXPECT_EQ(motionTable(r, TablePositionTime).header.quantity, "Spazio (kilome");
    EXPECT_EQ(motionTable(r, TableVelocityTime).header.quantity, "Velocità (kilome");
    EXPECT_EQ(motionTable(r, TableAccelerationTime).header.quantity, "Acceler (kilome");
}

TEST(TablesTest, MotionsOfOneOrTwoRowsShowWhatExists)
{
    for (int n : {0, 1, 2}) {
        const MotionRecord r = squaresMotion(n);
        EXPECT_EQ(motionTable(r, TablePositionTime).rows.size(), static_cast<std::size_t>(n));
        // n positions give n - 1 velocities, and none when n is below 2; no n up to 2 gives any
        // acceleration row.
        EXPECT_EQ(motionTable(r, TableVelocityTime).rows.size(), static_cast<std::size_t>(n > 1 ? n - 1 : 0));
        EXPECT_TRUE(motionTable(r, TableAccelerationTime).rows.empty());
        // The header still prints.
        EXPECT_EQ(tablePrintLines(motionTable(r, TableAccelerationTime)).front(), "\t\tAcceler (cm/s²)       Tempo (s)");
    }
}

TEST(TablesTest, PrintLinesAlignTheTimes)
{
    const MotionRecord r = squaresMotion(4);
    // Each printed row is followed by an empty line. The time column starts 7 characters after the
    // widest quantity: "Velocità (cm/s)" has 15 characters, so the time column starts at column
    // 22.
    const std::vector<std::string> expected{
        "\t\tVelocità (cm/s)       Tempo (s)", "",
        "\t\t1.00 ± 1.00           0.50", "",
        "\t\t3.00 ± 1.00           1.50", "",
        "\t\t5.00 ± 1.00           2.50", "",
    };
    EXPECT_EQ(tablePrintLines(motionTable(r, TableVelocityTime)), expected);

    // A quantity longer than the header moves the time column for every row.
    MotionTable table;
    table.header = {"Spazio (cm)", "Tempo (s)"};
    table.rows = {{"123456789 ± 1234.5", "0.00"}, {"1.00", "1.00 ± 0.1"}};
    // The widest quantity here has 18 characters, so the time column moves to 25 and the header
    // gets 14 spaces after its 11 characters.
    const std::vector<std::string> wide{
        "\t\tSpazio (cm)              Tempo (s)", "",
        "\t\t123456789 ± 1234.5       0.00", "",
        "\t\t1.00                     1.00 ± 0.1", "",
    };
    EXPECT_EQ(tablePrintLines(table), wide);
}

TEST(TablesTest, AHundredRowMotionPrintsEveryRow)
{
    const MotionRecord r = squaresMotion(100);
    const std::vector<std::string> lines = tablePrintLines(motionTable(r, TablePositionTime));
    // The header and 100 rows, each followed by a blank line, make 202 lines; the last row, t = 99
    // and s = 9801, is at index 200.
    ASSERT_EQ(lines.size(), 2U * 101U);
    EXPECT_EQ(lines[200], "\t\t9801.00 ± 0.50       99.00");
    EXPECT_EQ(lines[201], "");
}

} // namespace
} // namespace quivela
