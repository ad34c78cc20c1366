/*
 * Drives the quivela binary's confirm and timelaw commands with JSON page entries written into a
 * temporary folder. It checks the motion JSON, the printout for people, the refusals, the messages
 * for malformed entries and the saved motion files. The fixture's entry() writes a file and
 * returns its path in single quotes, so the shell command line reads it as one word. path() gives
 * the plain path for direct filesystem checks. Data the page refuses exits with status 3 and two
 * lines on stdout; unreadable or malformed input exits with status 2, a cause on stderr and an
 * empty stdout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;

class EntryCliTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the process id, so every test of one run reuses the same name.
        // SetUp creates it and TearDown removes it with its contents.
        dir_ = fs::temp_directory_path() / ("quivela-entry-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes `content` to a file of the test's directory and returns its quoted path.
    std::string entry(const std::string& name, const std::string& content)
    {
        const fs::path path = dir_ / name;
        // The file is written in binary mode so that bytes such as \xff and a trailing megabyte of
        // spaces reach the binary unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return "'" + path.string() + "'";
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

const char* const kExample = R"({ "rowCount": 8,
  "positions": ["0","1","4","9","16","25","36","49"],
  "positionErrors": [], "times": [], "timeErrors": [],
  "positionErrorMode": 1, "positionAbsoluteError": "0.5", "positionPercentError": "",
  "timeErrorMode": 2, "timeAbsoluteError": "", "timePercentError": "2.0",
  "intervals": "constant", "deltaT": "1.00000", "units": "cgs" })";

void expectHas(const std::string& text, const std::string& part)
{
    EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part << "\nin: " << text;
}

TEST_F(EntryCliTest, ConfirmsAnEntryAsTheWindowDoes)
{
    const BinaryRun run = runQuivela("--json confirm " + entry("e.json", kExample));
    ASSERT_EQ(run.status, 0) << run.err;
    expectHas(run.out, R"({"schema":1,"motion":{"rowCount":8,"source":"manual","dataConfirmed":true,)");
    expectHas(run.out, R"("positionError":{"text":[" ± 0.5"," ± 0.5",)");
    // 2% of the times 0, 1 and 2 gives ± 0.00, ± 0.02 and ± 0.04.
    expectHas(run.out, R"("timeError":{"text":[" ± 0.00"," ± 0.02"," ± 0.04",)");
    // Differences of consecutive squares over an interval of 1 give seven velocities, 1 to 13, for
    // eight positions. Their differences give six accelerations of 2.
    expectHas(run.out, R"("velocity":{"text":["1.00","3.00","5.00","7.00","9.00","11.00","13.00"],)");
    expectHas(run.out, R"("acceleration":{"text":["2.00","2.00","2.00","2.00","2.00","2.00"],)");
    // The deltaT typed as "1.00000" comes back as the number 1 and the text "1.0000".
    expectHas(run.out, R"("positionErrorMode":1,"timeErrorMode":2,"deltaT":1,"deltaTText":"1.0000"})");

    // The same motion with only the positions given, printed for people.
    const BinaryRun plain = runQuivela("confirm " + entry("p.json", R"({"positions":[0,1,4,9,16,25,36,49]})"));
    ASSERT_EQ(plain.status, 0) << plain.err;
    expectHas(plain.out, "Motion of 8 positions, source manual, confirmed");
    expectHas(plain.out, "    8  49 ± 0.5");
    expectHas(plain.out, "    6  2.00 ± 0.26");
}

TEST_F(EntryCliTest, IntervalsAndUnits)
{
    // With variable intervals each position uses its own time. Both velocities are 2: 1/0.5 = 2
    // and (4 - 1)/(2 - 0.5) = 2. The units "si" switch the labels to metres.
    const BinaryRun variable = runQuivela(
        "--json confirm " +
        entry("v.json", R"({"positions":["0","1","4"],"times":["0","0.5","2"],"intervals":"variable",
                             "positionErrorMode":0,"timeErrorMode":0,"units":"si"})"));
    ASSERT_EQ(variable.status, 0) << variable.err;
    expectHas(variable.out, R"j("units":{"length":"(m)","velocity":"(m/s)","acceleration":"(m/s²)"})j");
    expectHas(variable.out, R"("time":{"text":["0","0.5","2"],)");
    expectHas(variable.out, R"("velocity":{"text":["2.00","2.00"],)");
    // Variable intervals leave the deltaT text empty.
    expectHas(variable.out, R"("deltaTText":"")");

    // Given only a constant deltaT of 0.25, the times are filled in as 0.00, 0.25 and 0.50.
    const BinaryRun constant = runQuivela("--json confirm " +
                                          entry("c.json", R"({"positions":["0","1","4"],"deltaT":"0.25"})"));
    ASSERT_EQ(constant.status, 0) << constant.err;
    expectHas(constant.out, R"("time":{"text":["0.00","0.25","0.50"],)");
    expectHas(constant.out, R"("deltaT":0.25,"deltaTText":"0.25")");

    // Times typed in full do not depend on an unreadable interval.
    const BinaryRun typed = runQuivela(
        "--json confirm " + entry("t.json", R"({"positions":["0","1","4"],"times":["0","2","4"],"deltaT":"abc"})"));
    ASSERT_EQ(typed.status, 0) << typed.out << typed.err;
    expectHas(typed.out, R"("velocity":{"text":["0.50","1.50"],)");
    expectHas(typed.out, R"("deltaT":0,"deltaTText":"abc")");
}

TEST_F(EntryCliTest, RefusalsPrintTheirTwoLines)
{
    struct Refused {
        const char* lang;
        const char* json;
        const char* lines;
    };
    // Each case gives a language, an entry and the exact two refusal lines printed on stdout. When
    // a refusal has no second line, its text ends in an empty line. The last case shows that an
    // unreadable deltaT is refused when no times are typed.
    const std::vector<Refused> cases{
        {"it", R"({"positions":["0","1","2,5","9"]})", "il valore della distanza della \n3° posizione non è definito\n"},
        {"en", R"({"positions":["0.3","1","4"]})",
         "incongruity of the error on the space of the position n.\n1\n"},
        {"fr", R"({"positions":["0","1","4"],"times":["0","1",""],"intervals":"variable"})",
         "la valeur du temps de la \n3° position n'est pas définie\n"},
        {"en", R"({"positions":["0","1","4"],"positionErrorMode":2,"positionPercentError":"x"})",
         "the value of the error of the space of t\n1° position is not definite\n"},
        {"it", R"({"positions":["0","2","2","5"]})", "incongruenza sulle distanze\n\n"},
        {"it", R"({"positions":["0","1","4"],"deltaT":"abc"})", "intervalli di tempo non definiti\n\n"},
    };
    for (const Refused& c : cases) {
        // Every case rewrites the same r.json before running.
        const BinaryRun run = runQuivela(std::string("--lang ") + c.lang + " confirm " + entry("r.json", c.json));
        EXPECT_EQ(run.status, 3) << c.json << run.err;
        EXPECT_EQ(run.out, c.lines) << c.json;
    }
    // In JSON the two lines become the "first" and "second" fields of a refusal object.
    const BinaryRun json = runQuivela("--lang it --json confirm " + entry("m3.json", R"({"positions":["0.3","1","4"]})"));
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(json.out,
              "{\"schema\":1,\"refusal\":{\"first\":\"incongruenza dell'errore sulla distanza della\",\"second\":\"1° posizione\"}}\n");
}

TEST_F(EntryCliTest, MalformedEntriesNameTheProblem)
{
    struct Malformed {
        std::string content;
        const char* problem;
    };
    // Each malformed content must exit with status 2, print a stderr message containing its
    // fragment and leave stdout empty. The cases cover parse errors, wrong shapes, out-of-range
    // values, duplicate keys, bad UTF-8, deep nesting and a file over the size limit.
    const std::vector<Malformed> cases{
        {R"({"positions":["0","1",)", "line 1, column 23: the document ends where a value was expected"},
        {R"([1,2,3])", "the file must hold one object, not a list"},
        {R"({"positions":["0","1","4"],"colour":"red"})", "unknown key \"colour\""},
        {R"({"rowCount":8})", "\"positions\" is missing"},
        {R"({"positions":["0","1"]})", "\"positions\" holds 2 texts; give at least 3 or a \"rowCount\""},
        {R"({"positions":["0","1","4"],"rowCount":100})", "\"rowCount\" must be a whole number from 3 to 99"},
        {R"({"positions":["0","1","4"],"rowCount":3.5})", "\"rowCount\" must be a whole number from 3 to 99"},
        {R"({"positions":["0","1","4"],"positionErrorMode":4})", "\"positionErrorMode\" must be a whole number"},
        {R"({"positions":["0","1",true]})", "\"positions\" item 3 must be a text, not true or false"},
        {R"({"positions":["0","1","4"],"intervals":"variable"})", "variable intervals need \"times\""},
        {R"({"positions":["0","1","4"],"units":"imperial"})", "\"units\" must be \"si\" or \"cgs\""},
        {R"({"positions":["0","1","4"],"positions":["1"]})", "the key \"positions\" appears twice"},
        {"{\"positions\":[\"0\",\"1\",\"\xff\"]}", "the file is not valid UTF-8"},
        {R"({"positions":["0","1","\ud800"]})", "a lone surrogate"},
        {R"({"positions":["0","1","4"]} x)", "unexpected text after the end of the document"},
        {std::string(200, '[') + std::string(200, ']'), "nested too deeply"},
        {R"({"positions":["0","1","4"],"a\nb":1})", "unknown key \"a\\nb\"\n"},
        {R"({"positions":["0","1","4"]})" + std::string(1 << 20, ' '), "bad.json”: file too large"},
    };
    // A 100-item positions array, "0" to "99", is built in a loop to pass the 99-row limit by
    // exactly one.
    std::string hundred = "{\"positions\":[";
    for (int i = 0; i < 100; ++i) {
        hundred += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\"";
    }
    hundred += "]}";
    std::vector<Malformed> all = cases;
    all.push_back({hundred, "\"positions\" holds 100 texts; the grids take at most 99"});
    for (const Malformed& c : all) {
        const BinaryRun run = runQuivela("confirm " + entry("bad.json", c.content));
        EXPECT_EQ(run.status, 2) << c.content;
        expectHas(run.err, c.problem);
        EXPECT_EQ(run.out, "") << c.content;
    }
    // path() is not quoted, so the quotes are added here by hand.
    const BinaryRun missing = runQuivela("confirm '" + path("none.json") + "'");
    EXPECT_EQ(missing.status, 2);
    expectHas(missing.err, "Cannot read “" + path("none.json") + "”: no such file");
    // The fixture's own folder, named as an entry, is refused as a folder.
    const BinaryRun folder = runQuivela("confirm '" + dir_.string() + "'");
    EXPECT_EQ(folder.status, 2);
    expectHas(folder.err, "it is a folder");
}

TEST_F(EntryCliTest, TimeLaw)
{
    // With s0 0, v0 2 and a 0 over 4 positions, the positions are 0, 2, 4 and 6 at times 0 to 3.
    const BinaryRun run = runQuivela("--json timelaw --s0 0 --v0 2 --a 0 --positions 4 --units si");
    ASSERT_EQ(run.status, 0) << run.err;
    expectHas(run.out, R"({"schema":1,"motion":{"rowCount":4,"source":"timeLaw","dataConfirmed":true,"accelerationsNonZero":false,)");
    expectHas(run.out, R"("position":{"text":["0.00","2.00","4.00","6.00"],)");
    expectHas(run.out, R"("time":{"text":["0","1","2","3"],)");
    expectHas(run.out, R"("velocityTime":{"text":["0.0","1.0","2.0"],)");
    expectHas(run.out, R"j("length":"(m)")j");

    // Without --positions this run makes 20 rows. The acceleration text keeps seven decimals while
    // its value reads back as 2.
    const BinaryRun typed = runQuivela("--json timelaw --s0 0 --v0 0 --a 2.000000001");
    ASSERT_EQ(typed.status, 0) << typed.err;
    expectHas(typed.out, R"("rowCount":20,)");
    expectHas(typed.out, R"("acceleration":{"text":["2.0000000","2.0000000",)");
    expectHas(typed.out, R"("value":[2,2,)");

    // A time law with both v0 and a equal to 0 is refused (status 3), and its second line is
    // empty.
    const BinaryRun refused = runQuivela("--lang fr timelaw --s0 0 --v0 0 --a 0");
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "données non valides ou non confirmées\n\n");

    // Each bad option must exit with status 2 and name its problem on stderr.
    for (const auto& [args, problem] : std::vector<std::pair<std::string, std::string>>{
             {"timelaw --s0 0 --v0 1", "--a is required"},
             {"timelaw --s0 0 --v0 1 --a 1 --positions 3", "--positions must be a whole number from 4 to 99"},
             {"timelaw --s0 0 --v0 1 --a 1 --positions x", "--positions must be a whole number from 4 to 99"},
             {"timelaw --s0 0 --v0 1 --a 1 --units mks", "--units needs si or cgs (not 'mks')"},
             {"timelaw --s0 0 --v0 1 --a 1 --speed 3", "unknown option '--speed'"},
             {"timelaw --s0 0 --v0 1 --a", "--a needs a value"},
             {"confirm", "missing ENTRY.json"},
         }) {
        const BinaryRun bad = runQuivela(args);
        EXPECT_EQ(bad.status, 2) << args;
        expectHas(bad.err, problem);
    }
}

TEST_F(EntryCliTest, SavesTheMotionFile)
{
    const BinaryRun law = runQuivela("timelaw --s0 1 --v0 1 --a 1 --positions 5 -o '" + path("law.qvl") + "'");
    ASSERT_EQ(law.status, 0) << law.err;
    // A time law of 5 positions gives a file of 5 × 120 bytes.
    EXPECT_EQ(fs::file_size(path("law.qvl")), 5U * 120U);

    const BinaryRun manual = runQuivela("confirm " + entry("e.json", kExample) + " -o '" + path("m.qvl") + "'");
    ASSERT_EQ(manual.status, 0) << manual.err;
    const std::string bytes = readWholeFile(path("m.qvl"));
    ASSERT_EQ(bytes.size(), 8U * 120U);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x01" "0", 2)); // row 1 starts with the position "0"

    // A refused entry (status 3) must not create the -o file.
    const BinaryRun refused = runQuivela("confirm " + entry("r.json", R"({"positions":["0","0","1"]})") + " -o '" +
                                         path("never.qvl") + "'");
    EXPECT_EQ(refused.status, 3);
    EXPECT_FALSE(fs::exists(path("never.qvl")));

    // A missing folder for -o is a status-2 failure with the cause on stderr and nothing on
    // stdout.
    const BinaryRun unwritable = runQuivela("timelaw --s0 1 --v0 1 --a 1 -o '" + path("no/such/dir.qvl") + "'");
    EXPECT_EQ(unwritable.status, 2);
    expectHas(unwritable.err, "Cannot save “" + path("no/such/dir.qvl") + "”: no such folder");
    EXPECT_EQ(unwritable.out, "");
}

} // namespace
} // namespace quivela::test
