/*
 * Runs the quivela binary's graph command on a motion written into a fresh temporary directory and
 * on the shipped samples, then checks image size, printed fit text, JSON keys, worst lines and
 * usage errors. Before each test the fixture builds a six-position motion, calls
 * computeDerivedQuantities on it and writes its encoded file as motion.qvl. TearDown deletes the
 * directory. Each test passes a command line to runQuivela and reads back the exit status,
 * standard output and standard error. Every usage error is expected to end with status 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/motion_file.h"
#include "motion/derived.h"
#include "motion/numbers.h"
#include "support/png_size.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

// A temporary directory holding an accelerated motion of six positions.
class GraphCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable array
        // and not a string literal; a null result ends the setup through ASSERT_NE.
        char pattern[] = "/tmp/quivela-graph-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        MotionRecord m;
        m.rowCount = 6;
        for (int i = 1; i <= 6; ++i) {
            // With t = i - 1 this is s = 2 + 3t + t², giving 2, 6, 12, 20, 30, 42 for t = 0..5:
            // second differences of 2, so a parabola fits exactly.
            const double s = 2.0 + 3.0 * (i - 1) + (i - 1) * (i - 1);
            // Rows are addressed from 1 up to rowCount, and each cell gets both its typed text and
            // its float value.
            m.setCell(MotionColumn::position, i, formatNumber(s), static_cast<float>(s));
            m.setCell(MotionColumn::positionError, i, errorText(0.5), 0.5F);
            // Times run 0, 1, 2, 3, 4, 5, one unit apart.
            m.setCell(MotionColumn::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
            m.setCell(MotionColumn::timeError, i, errorText(0.1), 0.1F);
        }
        // Called on m before encoding, so the record passed to encodeMotionFile already holds the
        // derived columns.
        computeDerivedQuantities(m);
        // The temporary ofstream is destroyed at the end of the statement, which flushes and
        // closes the file before any test body runs.
        std::ofstream(path("motion.qvl"), std::ios::binary) << files::encodeMotionFile(m, 6);
    }
    // Removes the directory and everything the tests wrote into it through a shell command; the
    // path is wrapped in single quotes.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

TEST_F(GraphCliTest, DrawsAPngOfTheAskedSize)
{
    // The usage messages in the last test name --manual's two numbers SHIFT,ROTATION; --size asks
    // for the pixel width and height.
    const BinaryRun run = runQuivela("graph s-t " + path("motion.qvl") + " -o " + path("s.png") +
                                     " --size 300x200 --fit parabola --manual 5,30");
    ASSERT_EQ(run.status, 0) << run.err;
    // pngSize reads the dimensions back from the written file, so this checks the image itself,
    // not what the command printed.
    EXPECT_EQ(pngSize(path("s.png")), std::make_pair(300, 200));
    // The parabola fit makes the text output print a line starting with "s0 = ".
    EXPECT_NE(run.out.find("s0 = "), std::string::npos) << run.out;

    const BinaryRun json =
        runQuivela("--json graph v-t " + path("motion.qvl") + " -o " + path("v.png") + " --fit line --print-copy");
    ASSERT_EQ(json.status, 0) << json.err;
    // No --size is given here; with --print-copy the image comes out at 542x354.
    EXPECT_EQ(pngSize(path("v.png")), std::make_pair(542, 354));
    EXPECT_NE(json.out.find("\"image\":\"printCopy\""), std::string::npos) << json.out;
    // Only substrings are searched, so the order of keys in the JSON line does not matter here.
    EXPECT_NE(json.out.find("\"axisLength\":352"), std::string::npos) << json.out;
}

TEST_F(GraphCliTest, WorstLinesAndTheRingedPointsAsTheWindowShowsThem)
{
    // QUIVELA_SOURCE_DIR is a compile-time definition, so the samples are read from the source
    // tree.
    const std::string samples = std::string(QUIVELA_SOURCE_DIR) + "/samples/";
    // Their laws follow the picture's line; without the flag there are none.
    const BinaryRun lines = runQuivela("graph s-t " + samples + "uniform.qvl -o " + path("u.png") + " --worst-lines");
    ASSERT_EQ(lines.status, 0) << lines.err;
    // Both lines must appear together and in this order, each ending with a newline.
    EXPECT_NE(lines.out.find("\nsteepest line: s = 11.39 + 8.147·t\nshallowest line: s = 12.66 + 7.865·t\n"),
              std::string::npos)
        << lines.out;
    const BinaryRun plain = runQuivela("--json graph s-t " + samples + "uniform.qvl -o " + path("p.png"));
    // Without --worst-lines neither key may appear anywhere in the JSON output.
    EXPECT_EQ(plain.out.find("worstLines"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find("markedRows"), std::string::npos) << plain.out;

    // After the conclusions (answered No) the velocities outside their band
    // are ringed; no straight line passes through the boxes of a varied motion.
    const BinaryRun varied = runQuivela("--json --lang it graph v-t " + samples + "varied.qvl -o " + path("v.png") +
                                        " --worst-lines --accept no");
    ASSERT_EQ(varied.status, 0) << varied.err;
    // The two adjacent raw strings join into one, so worstLines must be followed directly by
    // markedRows and then the closing brace; the message is in Italian because of --lang it.
    EXPECT_NE(varied.out.find(R"("worstLines":["nessuna retta passa per tutti i rettangoli d'errore"],)"
                              R"("markedRows":[1,3,4,5,7]})"),
              std::string::npos)
        << varied.out;
    const BinaryRun refused = runQuivela("graph a-t " + samples + "varied.qvl -o " + path("a.png") + " --worst-lines");
    // The a-t graph has no worst lines, so asking for them is a usage error.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("only the s-t and v-t graphs have worst lines"), std::string::npos) << refused.err;
}

TEST_F(GraphCliTest, BadUsageAndUnreadableInput)
{
    struct Bad {
        std::string args;
        const char* message;
    };
    const std::string file = path("motion.qvl");
    // Messages are matched as substrings, so a case may give only the start of a message, as the
    // --size height case does.
    const Bad cases[] = {
        {"graph s-t " + file, "-o is required"},
        {"graph x-t " + file + " -o " + path("x.png"), "unknown graph 'x-t'"},
        {"graph s-t " + file + " -o " + path("x.png") + " --size 0x10",
         "--size width must be a whole number from 1 to 8192"},
        {"graph s-t " + file + " -o " + path("x.png") + " --size 10x9000", "--size height must be"},
        {"graph s-t " + file + " -o " + path("x.png") + " --size big", "--size wants WxH"},
        {"graph a-t " + file + " -o " + path("x.png") + " --fit parabola", "only the s-t graph has a parabola"},
        {"graph s-t " + file + " -o " + path("x.png") + " --manual 300,0", "SHIFT runs from -212 to 212"},
        {"graph s-t " + file + " -o " + path("x.png") + " --manual 1", "--manual wants SHIFT,ROTATION"},
        {"graph s-t " + path("absent.qvl") + " -o " + path("x.png"), "no such file"},
        {"graph s-t " + file + " -o " + path("no/such/dir/x.png"), "no/such/dir/x.png”: no such folder"},
        {"graph s-t " + file + " -o " + path(""), "-o names a .png, a .svg or a .pdf file"},
        {"graph s-t " + file + " -o " + path("x.eps"), "-o names a .png, a .svg or a .pdf file (got '"},
        {"graph s-t " + file + " -o " + path("x.png.jpg"), "-o names a .png, a .svg or a .pdf file (got '"},
        {"graph s-t " + file + " -o " + path("x.png") + " -o " + path("y.png"), "-o is given twice"},
        {"graph s-t " + file + " -o " + path("x.png") + " --size 9x9 --size 10x10", "--size is given twice"},
        {"graph s-t", "missing FILE.qvl"},
    };
    // Each case runs the binary on its own and must end with status 2 and its message on standard
    // error.
    for (const Bad& bad : cases) {
        const BinaryRun run = runQuivela(bad.args);
        EXPECT_EQ(run.status, 2) << bad.args;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.args << ": " << run.err;
    }
}

} // namespace
} // namespace quivela::test
