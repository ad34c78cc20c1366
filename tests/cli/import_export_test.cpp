// quivela import and export through the real binary: data as video-analysis,
// data-logging and spreadsheet programs write them, and the way back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/json_path.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

using Texts = std::vector<std::string>;

// Substring test used by every check below.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Builds the path of a file in the source tree's samples folder.
std::string sample(const std::string& name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

// Each test gets its own fresh temporary directory. write puts input files there and returns the
// path to pass on the command line.
class ImportExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quivela-exchange-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps the bytes as given, so the \r\n endings of kSemicolons reach the
        // importer unchanged.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

// A video-analysis tool's export: the tracked object's name, then t,x,y.
const std::string kVideo = "mass A\nt,x,y\n0.000,0.1000,0.250\n0.033,0.1320,0.251\n0.067,0.1650,0.249\n"
                           "0.100,0.1990,0.250\n";
// A data-logging program's: tabs, a row of names and a row of units, an empty cell.
const std::string kLogger = "Time\tPosition\tVelocity\ns\tm\tm/s\n0.00\t0.500\t\n0.05\t0.512\t0.24\n"
                            "0.10\t0.548\t0.72\n0.15\t0.608\t1.20\n0.20\t0.692\t\n";
// A spreadsheet's in an Italian locale: ";" and decimal commas, the unit in the header.
const std::string kSemicolons = "tempo (s);spazio (cm)\r\n0,0;1,5\r\n0,5;3,25\r\n1,0;7,0\r\n1,5;12,75\r\n";

TEST_F(ImportExportTest, EachStyleArrivesAsTheTextsAStudentWouldType)
{
    // data binds to one of the namespace-level constants, so the table holds a reference, not a
    // copy of the text.
    struct Case {
        const char* name;
        const std::string& data;
        std::string options;
        std::string separator;
        std::string decimalMark;
        int headerRows;
        std::string lengthUnit;
        Texts positions;
        Texts times;
        std::vector<std::string> sourceLines;
    };
    const Case cases[] = {
        {"comma with a title line, the unit given", kVideo, "--from-unit m --position-error 0.002 --time-error 0.001",
         "comma", ".", 2, "(m)", {"0.1000", "0.1320", "0.1650", "0.1990"}, {"0.000", "0.033", "0.067", "0.100"},
         {"3", "4", "5", "6"}},
        {"comma, metres taken to cm", kVideo, "--from-unit m --units cgs --position-error 0.2 --time-error 0.001",
         "comma", ".", 2, "(cm)", {"10.00", "13.20", "16.50", "19.90"}, {"0.000", "0.033", "0.067", "0.100"},
         {"3", "4", "5", "6"}},
        {"tab with names and units rows", kLogger, "--position-error 0.002 --time-error 0.001", "tab", ".", 2, "(m)",
         {"0.500", "0.512", "0.548", "0.608", "0.692"}, {"0.00", "0.05", "0.10", "0.15", "0.20"},
         {"3", "4", "5", "6", "7"}},
        {"semicolons and decimal commas", kSemicolons, "", "semicolon", ",", 1, "(cm)",
         {"1.5", "3.25", "7.0", "12.75"}, {"0.0", "0.5", "1.0", "1.5"}, {"2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        const std::string data = write("data.txt", c.data);
        // Options follow the file path; for the case with no options the command simply ends with
        // a space.
        const BinaryRun run = runQuivela("--json import " + data + " " + c.options);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err << run.out;
        const cli::JsonValue root = cli::parseJson(run.out);
        EXPECT_EQ(jsonAt(root, "import.separator").text, c.separator) << c.name;
        EXPECT_EQ(jsonAt(root, "import.decimalMark").text, c.decimalMark) << c.name;
        EXPECT_EQ(jsonAt(root, "import.headerRows").text, std::to_string(c.headerRows)) << c.name;
        // Columns are counted from 1. In every case time is the first column and position the
        // second, so kLogger's velocity column and its empty cells are never read as positions.
        EXPECT_EQ(jsonAt(root, "import.timeColumn").text, "1") << c.name;
        EXPECT_EQ(jsonAt(root, "import.positionColumn").text, "2") << c.name;
        // sourceLines gives, for each position, the file line it came from.
        EXPECT_EQ(jsonTexts(jsonAt(root, "import.sourceLines")), c.sourceLines) << c.name;
        EXPECT_EQ(jsonAt(root, "motion.units.length").text, c.lengthUnit) << c.name;
        // The motion reports a manual source even though it was imported.
        EXPECT_EQ(jsonAt(root, "motion.source").text, "manual") << c.name;
        EXPECT_EQ(jsonTexts(jsonAt(root, "motion.columns.position.text")), c.positions) << c.name;
        EXPECT_EQ(jsonTexts(jsonAt(root, "motion.columns.time.text")), c.times) << c.name;
    }

    // For people: what was read, then the motion as show prints it.
    const BinaryRun text = runQuivela("--lang it import " + write("s.csv", kSemicolons));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(contains(text.out, "«" + path("s.csv") + "»: 4 righe di dati, separatore punto e virgola, "
                                                         "separatore decimale «,»\n"))
        << text.out;
    EXPECT_TRUE(contains(text.out, "\nMoto di 4 posizioni, origine manuale, confermato\n")) << text.out;
    // No error options are given here, so the errors printed for row 4 are the defaults.
    EXPECT_TRUE(contains(text.out, "    4  12.75 ± 0.5           1.5 ± 0.03\n")) << text.out;
}

TEST_F(ImportExportTest, ASensorRunOfFiveHundredRowsIsNeverCutSilently)
{
    std::ostringstream sensor;
    sensor << "Time (s)\tPosition (m)\n";
    // Each row i has t = 0.02·i. The time column is written as 10 + t with two decimals, so it
    // runs 10.00 to 19.98. The position is 0.3 + 0.25·t² with four decimals.
    for (int i = 0; i < 500; ++i) {
        const double t = 0.02 * i;
        sensor << std::fixed;
        sensor.precision(2);
        sensor << 10.0 + t << "\t";
        sensor.precision(4);
        sensor << 0.3 + 0.25 * t * t << "\n";
    }
    const std::string data = write("sensor.txt", sensor.str());
    const std::string errors = " --position-error 0.001 --time-error 0.001";

    // With no row selection all 500 rows are taken. That is over the 99-row limit, so the command
    // fails with status 2 and prints nothing on standard output.
    const BinaryRun all = runQuivela("import " + data + errors);
    EXPECT_EQ(all.status, 2);
    EXPECT_TRUE(contains(all.err, "500 rows, but a motion holds at most 99")) << all.err;
    // Keeping every 6th row takes rows 0, 6, …, 498: 498 / 6 + 1 = 84 rows.
    EXPECT_TRUE(contains(all.err, "every 6 leaves 84")) << all.err;
    EXPECT_TRUE(all.out.empty()) << all.out;

    // --shift-time subtracts the first time, 10.00, so the kept times start at 0.00. They then go
    // up by 6 × 0.02 = 0.12 and end at 498 × 0.02 = 9.96.
    const BinaryRun every = runQuivela("--json import " + data + errors + " --every 6 --shift-time");
    ASSERT_EQ(every.status, 0) << every.err;
    const cli::JsonValue root = cli::parseJson(every.out);
    EXPECT_EQ(jsonAt(root, "motion.rowCount").text, "84");
    EXPECT_EQ(jsonAt(root, "import.timeShift").text, "10.00");
    const Texts times = jsonTexts(jsonAt(root, "motion.columns.time.text"));
    ASSERT_EQ(times.size(), 84U);
    EXPECT_EQ(times[0], "0.00");
    EXPECT_EQ(times[1], "0.12");
    EXPECT_EQ(times[83], "9.96");
    const Texts lines = jsonTexts(jsonAt(root, "import.sourceLines"));
    EXPECT_EQ(lines[1], "8"); // data row 7, under the header line

    // The motion saved to the standard output is read by any command: s = 0.3 + 0.25·t² m.
    const BinaryRun concluded = runQuivela("import " + data + errors + " --every 6 --shift-time -o - | " +
                                           std::string(QUIVELA_BINARY) + " --json conclude - --units si");
    ASSERT_EQ(concluded.status, 0) << concluded.err;
    const cli::JsonValue law = cli::parseJson(concluded.out);
    EXPECT_EQ(jsonAt(law, "conclusions.motionKind").text, "2");
    // The fitted law s = s0 + ½·a·t² matches 0.3 + 0.25·t² with s0 = 0.3 and a = 0.5, in SI units
    // because of --units si.
    EXPECT_NEAR(jsonNumber(law, "conclusions.lawS0"), 0.3, 1e-6);
    EXPECT_NEAR(jsonNumber(law, "conclusions.lawA"), 0.5, 1e-6);

    // Rows 101 to 199 inclusive are 99 rows, exactly the limit. Data row 101 is i = 100, t = 2.00,
    // so its unshifted time text is 12.00.
    const BinaryRun range = runQuivela("--json import " + data + errors + " --rows 101:199");
    ASSERT_EQ(range.status, 0) << range.err;
    const cli::JsonValue ranged = cli::parseJson(range.out);
    EXPECT_EQ(jsonAt(ranged, "motion.rowCount").text, "99");
    EXPECT_EQ(jsonTexts(jsonAt(ranged, "motion.columns.time.text")).front(), "12.00");
    // Without --shift-time the timeShift key is present but null.
    EXPECT_EQ(jsonAt(ranged, "import.timeShift").kind, cli::JsonValue::Kind::Null);

    // The error page's start settings (0.5 in the motion's metres) are larger
    // than the positions: the check refuses, and says what to give.
    const BinaryRun startErrors = runQuivela("import " + data + " --rows 1:99");
    EXPECT_EQ(startErrors.status, 3);
    EXPECT_TRUE(contains(startErrors.err, "position 1 of the motion is line 2 of")) << startErrors.err;
    EXPECT_TRUE(contains(startErrors.err, "give --position-error and --time-error")) << startErrors.err;
}

TEST_F(ImportExportTest, ABadCellGetsTheManualPagesMessageAndItsLine)
{
    const std::string data = write("bad.csv", "t,x (cm)\n0,1.0\n1,2.x\n2,3.0\n3,4.0\n");
    const BinaryRun run = runQuivela("import " + data);
    EXPECT_EQ(run.status, 3);
    // Exactly what confirming the same typed texts says.
    const std::string entry = write("same.json", R"({"positions":["1.0","2.x","3.0","4.0"],)"
                                                 R"("times":["0","1","2","3"],"intervals":"variable"})");
    // The same position and time texts typed as a confirm entry must give exactly the same
    // standard output as the import.
    const BinaryRun typed = runQuivela("confirm " + entry);
    EXPECT_EQ(typed.status, 3);
    EXPECT_EQ(run.out, typed.out);
    EXPECT_EQ(run.out, "the value of the space of the \n2° position is not definite\n");
    // Only the import adds, on standard error, the file line the bad position came from.
    EXPECT_TRUE(contains(run.err, "position 2 of the motion is line 3 of “" + data + "”")) << run.err;

    const BinaryRun json = runQuivela("--json --lang fr import " + data);
    EXPECT_EQ(json.status, 3);
    // With --json the refusal is printed as an object on standard output, and with --lang fr its
    // text is in French.
    EXPECT_TRUE(contains(json.out, R"({"schema":1,"refusal":{"first":"la valeur de l'espace de la ")")) << json.out;
}

// Unreadable data and bad option values are usage errors: status 2, a message on standard error
// and nothing on standard output.
TEST_F(ImportExportTest, UnreadableDataAndBadChoicesEndWithStatusTwo)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string options;
        std::string message;
    };
    const Case cases[] = {
        {"a quotation never closed", "t,x (cm)\n0,1\n1,\"2\n2,3\n", "", "line 3, column 3: a quotation mark opened here is never closed"},
        {"the same in Italian", "t,x (cm)\n0,1\n1,\"2\n2,3\n", "--lang it", "riga 3, colonna 3: le virgolette aperte qui non sono mai chiuse"},
        {"a control byte", "t,x (cm)\n0,1\n1,\x01\n", "", "line 3, column 3: not a text file"},
        {"no numbers", "t,x\nfirst,second\n", "", "no row of numbers in the file"},
        {"a unit not stated", "t,x\n0,1\n1,2\n2,3\n", "", "does not state the unit of the positions (column 2)"},
        {"a column that is not there", kSemicolons, "--time tempo --position z", "no column “z” (the table has 2 columns)"},
        {"the same column twice", kSemicolons, "--time 2 --position 2", "column 2 is chosen for both"},
        {"rows outside", kSemicolons, "--rows 2:9", "rows 2:9 lie outside the 4 data rows"},
        {"too few rows left", kSemicolons, "--every 2", "2 rows: a motion needs at least 3"},
        {"a range that is no range", kSemicolons, "--rows 3", "--rows wants FIRST:LAST"},
        {"a step of zero", kSemicolons, "--every 0", "--every must be a whole number from 1"},
        {"a decimal mark the file does not use", "t;x (cm)\n0;1\n1;2,5\n2;3.5\n", "--decimal-mark ,",
         "line 4, column 2: “3.5” does not use the file's decimal mark (“,”)"},
    };
    for (const Case& c : cases) {
        const std::string data = write("data.csv", c.bytes);
        const BinaryRun run = runQuivela("import " + data + " " + c.options);
        EXPECT_EQ(run.status, 2) << c.name << ": " << run.out;
        EXPECT_TRUE(contains(run.err, c.message)) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name << ": " << run.out;
    }
    // A missing input file also ends with status 2, and the message names the path.
    const BinaryRun missing = runQuivela("import " + path("none.csv"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(contains(missing.err, "Cannot read “" + path("none.csv") + "”")) << missing.err;
}

TEST_F(ImportExportTest, ExportWritesTheTablesAsSpreadsheetsReadThem)
{
    const BinaryRun csv = runQuivela("export " + sample("accelerated.qvl"));
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The header row is everything before the first \r\n. It begins with three bytes that come
    // before the first column name.
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")),
              "\xEF\xBB\xBF" "time (s),position (cm),position error (cm),time error (s),velocity time (s),"
              "velocity (cm/s),velocity error (cm/s),acceleration time (s),acceleration (cm/s²),"
              "acceleration error (cm/s²)");
    EXPECT_TRUE(contains(csv.out, "\r\n0.00,5.00,0.5,0.02,0.50,4.10,1.16,1.00,1.70,0.55\r\n")) << csv.out;
    // The last time row has its four measured cells but leaves the velocity and acceleration cells
    // empty.
    EXPECT_TRUE(contains(csv.out, "\r\n11.00,159.00,0.5,0.02,,,,,,\r\n")) << csv.out;
    // An empty line separates the data table from the fit table.
    EXPECT_TRUE(contains(csv.out, "\r\n\r\nfit,c0,c1,c2,score,u(c0),u(c1),u(c2),R²\r\n")) << csv.out;

    // With --decimal-comma the cells use "," as the decimal mark and ";" as the separator; --lang
    // it turns the headers into Italian.
    const BinaryRun comma = runQuivela("--lang it export " + sample("accelerated.qvl") + " --decimal-comma");
    ASSERT_EQ(comma.status, 0) << comma.err;
    EXPECT_TRUE(contains(comma.out, "\r\n0,00;5,00;0,5;0,02;0,50;4,10;1,16;1,00;1,70;0,55\r\n")) << comma.out;
    EXPECT_TRUE(contains(comma.out, "tempo (s);spazio (cm)")) << comma.out;

    // The format comes from the output's extension, and --json then prints only a summary of the
    // export.
    const BinaryRun tsv = runQuivela("--json export " + sample("uniform.qvl") + " -o " + path("u.tsv"));
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_EQ(tsv.out, R"({"schema":1,"export":{"output":")" + path("u.tsv") +
                           R"(","format":"tsv","decimalComma":false,"rowCount":10}})" "\n");
    EXPECT_TRUE(contains(readWholeFile(path("u.tsv")), "\r\n0.00\t12.00\t0.5\t0.02\t")) << readWholeFile(path("u.tsv"));

    const BinaryRun text = runQuivela("--lang fr export " + sample("uniform.qvl") + " -o " + path("u.csv"));
    EXPECT_EQ(text.out, path("u.csv") + " : tableaux de 10 positions et les quatre régressions (csv)\n");

    // These typed positions are refused when checked, so export ends with status 3 and prints the
    // refusal text instead of a table.
    const std::string refused = write("refused.json", R"({"positions":["0","0","1"]})");
    const BinaryRun refusal = runQuivela("export " + refused);
    EXPECT_EQ(refusal.status, 3);
    EXPECT_EQ(refusal.out, "incongruity on the spaces\n\n");
    // A .txt output and a .csv output with --format tsv are both usage errors.
    for (const std::string& bad : {" -o " + path("u.txt"), " -o " + path("u.csv") + " --format tsv"}) {
        EXPECT_EQ(runQuivela("export " + sample("uniform.qvl") + bad).status, 2) << bad;
    }
}

// Each of the three samples is exported in five ways and imported back, and the motion file saved
// from the import must match the sample byte for byte.
TEST_F(ImportExportTest, AnExportedTableImportsBackToTheSameMotion)
{
    // The motion file saved after the way there and back is the sample, byte for byte.
    const std::vector<std::string> variants{"-o " + path("t.csv"), "-o " + path("t.tsv"),
                                            "--decimal-comma -o " + path("t.csv"),
                                            "--lang it --decimal-comma -o " + path("t.tsv"),
                                            "--lang fr -o " + path("t.csv")};
    for (const char* name : {"uniform.qvl", "accelerated.qvl", "varied.qvl"}) {
        for (const std::string& variant : variants) {
            // This takes the text after "-o " as the table path. For a variant that begins with
            // "-o", find returns npos, and the unsigned sum wraps to 3, which skips those three
            // characters.
            const std::string table = variant.substr(variant.find(" -o ") + 4);
            ASSERT_EQ(runQuivela("export " + sample(name) + " " + variant).status, 0) << name << variant;
            // The table is read back with no other options.
            const BinaryRun back = runQuivela("import " + table + " -o " + path("back.qvl"));
            ASSERT_EQ(back.status, 0) << name << " " << variant << ": " << back.err;
            EXPECT_EQ(readWholeFile(path("back.qvl")), readWholeFile(sample(name))) << name << " " << variant;
        }
    }
    // Through a pipe, and a typed motion with its percentage errors.
    const std::string entry = write("typed.json", R"({"positions":["0","1.1","3.9","9.2","16","24.8"],)"
                                                  R"("positionErrorMode":2,"positionPercentError":"3",)"
                                                  R"("timeErrorMode":1,"timeAbsoluteError":"0.05"})");
    // The confirm output of the typed entry is the reference that the piped round trip is compared
    // against.
    const std::string typed = runQuivela("--json confirm " + entry).out;
    // export writes the table to standard output, and the second binary reads it from standard
    // input through "-".
    const BinaryRun piped = runQuivela("--json export " + entry + " | " + std::string(QUIVELA_BINARY) +
                                       " --json import -");
    ASSERT_EQ(piped.status, 0) << piped.err;
    const cli::JsonValue before = cli::parseJson(typed);
    const cli::JsonValue after = cli::parseJson(piped.out);
    // Besides the typed texts, the derived velocity and acceleration-error columns and the fit
    // text must also come back unchanged.
    for (const char* key : {"motion.columns.position.text", "motion.columns.positionError.text",
                            "motion.columns.time.text", "motion.columns.timeError.text",
                            "motion.columns.velocity.text", "motion.columns.accelerationError.text", "motion.fitText"}) {
        EXPECT_EQ(jsonTexts(jsonAt(after, key)), jsonTexts(jsonAt(before, key))) << key;
    }
    // The percentage and absolute error modes of the typed entry must survive the round trip.
    EXPECT_EQ(jsonAt(after, "motion.positionErrorMode").text, "2");
    EXPECT_EQ(jsonAt(after, "motion.timeErrorMode").text, "1");
}

} // namespace
} // namespace quivela::test
