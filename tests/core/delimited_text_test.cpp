/*
 * Checks readDelimitedText, which turns the bytes of an exported table into a DelimitedTable. The
 * table holds the detected encoding, separator and decimal mark, the header rows split into column
 * names and units, and the data rows with the file lines they came from. Parameterized cases cover
 * common export layouts and the ways a file is refused; each refusal carries a kind, a line and a
 * column. Other tests cover empty cells and lines, quoted cells, a trailing part after a blank
 * line, the single decimal mark per file, and problemMessage in three languages.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "exchange/delimited_text.h"

namespace quivela::exchange {
namespace {

using Cells = std::vector<std::string>;

// What a style of export reads as.
struct StyleCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    Separator separator;
    char mark;
    // Counts every row before the data, including a title line and a units row.
    int headerRows;
    bool unitsRow;
    std::size_t dataRows;
    Cells firstRow;
    Cells names; // per column
    Cells units; // per column
};

// Prints only the case name when a parameterized case fails.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class FileStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FileStyleTest, IsReadWithItsLayout)
{
    const StyleCase& c = GetParam();
    const auto read = readDelimitedText(c.bytes);
    // When reading fails, the problem kind is printed as an integer to show why.
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.problem().kind);
    const DelimitedTable& t = read.value();
    EXPECT_EQ(t.encoding, c.encoding);
    EXPECT_EQ(t.separator, c.separator);
    EXPECT_EQ(t.decimalMark, c.mark);
    EXPECT_EQ(t.headerRows.size(), static_cast<std::size_t>(c.headerRows));
    EXPECT_EQ(t.unitsRow, c.unitsRow);
    ASSERT_EQ(t.rows.size(), c.dataRows);
    EXPECT_EQ(t.rows[0].cells, c.firstRow);
    Cells names;
    Cells units;
    // Names and units are gathered column by column, so a column without a unit contributes an
    // empty string and keeps the two vectors aligned.
    for (const ColumnHeading& h : t.headings) {
        names.push_back(h.name);
        units.push_back(h.unit);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(units, c.units);
}

// In these layouts, a title line above the names counts as a header row, and a units row below the
// names sets unitsRow. A unit in parentheses or after a slash is split off the name, and a cp1252
// byte in a unit comes out as UTF-8 text. The UTF-16 bytes are given with a length of 22 because
// they contain zero bytes. Comma-separated whole numbers make two columns with no header, and a
// non-numeric cell in the first data row does not turn that row into a header.
INSTANTIATE_TEST_SUITE_P(
    Styles, FileStyleTest,
    ::testing::Values(
        StyleCase{"VideoAnalysisCommaWithTitleLine",
                  "mass A\r\nt,x,y\r\n0.000,0.1021,0.0500\r\n0.033,0.1150,0.0510\r\n0.067,0.1302,0.0498\r\n",
                  TextEncoding::utf8, Separator::comma, '.', 2, false, 3, {"0.000", "0.1021", "0.0500"},
                  {"t", "x", "y"}, {"", "", ""}},
        StyleCase{"DataLoggerTabWithNamesAndUnits",
                  "Time\tPosition\tVelocity\ns\tm\tm/s\n0\t0.315\t0.02\n0.05\t0.322\t0.14\n0.1\t0.336\t0.28\n",
                  TextEncoding::utf8, Separator::tab, '.', 2, true, 3, {"0", "0.315", "0.02"},
                  {"Time", "Position", "Velocity"}, {"s", "m", "m/s"}},
        StyleCase{"SemicolonAndDecimalComma", "tempo (s);posizione (m)\n0;0,12\n0,1;0,25\n0,2;0,41\n",
                  TextEncoding::utf8, Separator::semicolon, ',', 1, false, 3, {"0", "0,12"}, {"tempo", "posizione"},
                  {"s", "m"}},
        StyleCase{"RunsOfBlanks", "  t      x\n  0.0    1.5\n  0.5    2.25\n\n  1.0    3.0\n",
                  TextEncoding::utf8, Separator::blanks, '.', 1, false, 3, {"0.0", "1.5"}, {"t", "x"}, {"", ""}},
        StyleCase{"ByteOrderMarkAndQuotedNames",
                  "\xEF\xBB\xBF\"Time (s)\",\"Position, cart (cm)\"\n0,1.5\n1,2.5\n2,4.5\n", TextEncoding::utf8WithMark,
                  Separator::comma, '.', 1, false, 3, {"0", "1.5"}, {"Time", "Position, cart"}, {"s", "cm"}},
        StyleCase{"CodePage1252UnitsAndQuotientNames",
                  "Zeit t/s;Weg s/mm;a (m/s\xB2)\n0;0;9,8\n1;4,9;9,8\n2;19,6;9,8\n", TextEncoding::cp1252,
                  Separator::semicolon, ',', 1, false, 3, {"0", "0", "9,8"}, {"Zeit t", "Weg s", "a"},
                  {"s", "mm", "m/s²"}},
        StyleCase{"Utf16WithMark", std::string("\xFF\xFE" "t\0,\0x\0\n\0" "0\0,\0" "1\0\n\0" "1\0,\0" "3\0\n\0", 22),
                  TextEncoding::utf16WithMark, Separator::comma, '.', 1, false, 2, {"0", "1"}, {"t", "x"},
                  {"", ""}},
        StyleCase{"CommaSeparatedWholeNumbersAreTwoColumns", "0,0\n1,5\n2,20\n", TextEncoding::utf8,
                  Separator::comma, '.', 0, false, 3, {"0", "0"}, {"", ""}, {"", ""}},
        StyleCase{"BadCellInTheFirstDataRowIsData", "t,x,y\n0,abc,1\n1,2,3\n", TextEncoding::utf8, Separator::comma,
                  '.', 1, false, 2, {"0", "abc", "1"}, {"t", "x", "y"}, {"", "", ""}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DelimitedText, EmptyCellsKeepTheirColumnAndEmptyLinesAreSkipped)
{
    const auto read = readDelimitedText("t,x,y\n\n0,,1\n,,\n1,2,\n");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().rows.size(), 2U);
    EXPECT_EQ(read.value().rows[0].cells, (Cells{"0", "", "1"}));
    EXPECT_EQ(read.value().rows[0].line, 3);
    EXPECT_EQ(read.value().rows[1].cells, (Cells{"1", "2", ""}));
    EXPECT_EQ(read.value().rows[1].line, 5);
}

TEST(DelimitedText, QuotedCellsHoldSeparatorsQuotesAndLineEnds)
{
    const auto read = readDelimitedText("name,x\n\"a \"\"b\"\", c\",1\n\"two\nlines\",2\nlast,3\n");
    ASSERT_TRUE(read.ok());
    const auto& rows = read.value().rows;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].cells, (Cells{"a \"b\", c", "1"}));
    EXPECT_EQ(rows[1].cells, (Cells{"two\nlines", "2"}));
    EXPECT_EQ(rows[2].line, 5);
}

TEST(DelimitedText, APartAfterABlankLineStartingWithTextIsNotData)
{
    const auto read = readDelimitedText("t,x\n0,1\n1,2\n\nfit,c0\nline,0.5\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().rows.size(), 2U);
    ASSERT_EQ(read.value().trailingRows.size(), 2U);
    EXPECT_EQ(read.value().trailingRows[0].line, 5);
    // A text row without a blank line before it stays data: its cells are bad ones.
    const auto inline_ = readDelimitedText("t,x\n0,1\nend,of data\n1,2\n");
    ASSERT_TRUE(inline_.ok());
    EXPECT_EQ(inline_.value().rows.size(), 3U);
}

TEST(DelimitedText, TheDecimalMarkIsOneChoiceForTheFile)
{
    // Most cells use a comma: the stray point cell is not read as a number.
    const auto read = readDelimitedText("t;x\n0;0,5\n1;1,5\n2;2.5\n3;3,5\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().decimalMark, ',');
    EXPECT_TRUE(read.value().decimalMarkSeen);
    EXPECT_TRUE(cellNumber(read.value(), "0,5"));
    EXPECT_FALSE(cellNumber(read.value(), "2.5"));

    // With no decimals anywhere, decimalMarkSeen stays false, telling the caller that the mark was
    // not chosen from the data.
    const auto whole = readDelimitedText("t;x\n0;5\n1;7\n");
    ASSERT_TRUE(whole.ok());
    EXPECT_FALSE(whole.value().decimalMarkSeen);

    // ReadChoices forces blanks as the separator and the comma as mark, so "0,5" stays one cell
    // instead of being split into two columns.
    const auto asked = readDelimitedText("0,5\n1,5\n", ReadChoices{Separator::blanks, ','});
    ASSERT_TRUE(asked.ok());
    EXPECT_EQ(asked.value().rows[0].cells, (Cells{"0,5"}));
}

struct ProblemCase {
    const char* name;
    std::string bytes;
    ProblemKind kind;
    int line;
    int column;
};

// Prints only the case name on failure, since the byte strings may hold control characters.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class UnreadableTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(UnreadableTest, SaysWhereTheProblemIs)
{
    const ProblemCase& c = GetParam();
    const auto read = readDelimitedText(c.bytes);
    // A refused file is not ok, so only problem() is read here, never value().
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.problem().kind, c.kind);
    EXPECT_EQ(read.problem().line, c.line);
    EXPECT_EQ(read.problem().column, c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, UnreadableTest,
    ::testing::Values(ProblemCase{"NulByte", std::string("t,x\n0,1\n1,\0002\n", 13), ProblemKind::NotText, 3, 3},
                      ProblemCase{"MotionFileGivenByMistake", std::string("\x04" "0.00\0\0\0\0\0", 10),
                                  ProblemKind::NotText, 1, 1},
                      ProblemCase{"ControlAfterAccentedLetters", "é,è\n0,1\n1,\x1B" "2\n", ProblemKind::NotText, 3, 3},
                      ProblemCase{"UnclosedQuote", "t,x\n0,1\n1,\"2\n2,3\n", ProblemKind::UnclosedQuote, 3, 3},
                      ProblemCase{"NothingButBlanks", "\n  \n,,\n", ProblemKind::Empty, 0, 0},
                      ProblemCase{"NoNumbers", "time,position\nsome,text\n", ProblemKind::NoNumbers, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DelimitedText, ProblemsAreToldInEveryLanguage)
{
    ExchangeProblem p{ProblemKind::NotText};
    p.line = 3;
    p.column = 7;
    // The second argument picks the language: 1 gives English, 0 gives Italian and 2 gives French.
    EXPECT_EQ(problemMessage(p, 1), "line 3, column 7: not a text file");
    EXPECT_EQ(problemMessage(p, 0), "riga 3, colonna 7: non è un file di testo");
    EXPECT_EQ(problemMessage(p, 2), "ligne 3, colonne 7 : ce n'est pas un fichier texte");
}

} // namespace
} // namespace quivela::exchange
