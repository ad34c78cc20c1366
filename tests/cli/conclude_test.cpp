/*
 * Runs the quivela binary's conclude command on a motion file and checks its verdicts, labels,
 * printed panel, explanation sentences and usage errors. SetUp builds a six-row record with
 * positions 0, 3, 6.7, 9, 12 and 15 at times 0 to 5, each with an absolute error of 0.2. It
 * computes the derived columns, saves the record to a temporary path, and TearDown deletes that
 * file. Each fixture test runs the binary with its own mix of --lang, --json, --accept and
 * --explain and looks for fixed fragments of the output. The last test reads page-entry JSON files
 * instead of a motion file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "files/motion_file.h"
#include "motion/derived.h"
#include "motion/numbers.h"
#include "support/json_path.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

using C = MotionColumn;

// A motion file of a uniform motion with one position 0.5 off, errors ±0.2:
// the position line misses one point, the velocity line two.
class ConcludeTest : public testing::Test {
protected:
    void SetUp() override
    {
        MotionRecord r;
        // The 6.7 in row 3 is the single miss: a line through the other points gives 6.13 there,
        // outside the band 6.7 ± 0.2 = 6.50 to 6.90. The velocities 3, 3.7, 2.3, 3 and 3 put rows
        // 2 and 3 off the velocity line.
        const std::vector<float> positions{0, 3, 6.7F, 9, 12, 15};
        // The record stores its row count as a uint8_t, so the vector's size is narrowed here. Six
        // rows fits easily.
        r.rowCount = static_cast<std::uint8_t>(positions.size());
        r.positionErrorMode = ErrorEqualAbsolute;
        // Cells are addressed from row 1, so i runs from 1 to rowCount and the vector is read at i
        // - 1. This also makes the times 0 to 5.
        for (int i = 1; i <= r.rowCount; ++i) {
            const float s = positions[static_cast<std::size_t>(i - 1)];
            // Each cell gets both the text shown in the grid and the float used in computations.
            r.setCell(C::position, i, formatNumber(s), s);
            r.setCell(C::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
            r.setCell(C::positionError, i, errorText(0.2), 0.2F);
        }
        // The derived quantities are computed from the cells just set, before the save, so that
        // the file holds them too.
        computeDerivedQuantities(r);
        path_ = uniqueTempPath("conclude_near_miss.qvl");
        // An ASSERT inside SetUp stops the test when the save reports any problem other than None.
        ASSERT_EQ(files::saveMotionFile(r, r.rowCount, path_), files::MotionFileProblem::None);
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::string path_;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(ConcludeTest, AcceptedMissIsUniform)
{
    // --accept yes answers the row-3 question in favour of the line. The motion is then classed as
    // uniform (motionKind 1), with v = 3 and s0 = 0.
    const BinaryRun run = runQuivela("--lang it --json conclude " + path_ + " --accept yes");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, R"j({"schema":1,"motion":{"rowCount":6,"source":"file")j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j("conclusions":{"motionKind":1,)j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j("labels":["Il moto è un moto uniforme","LEGGI del MOTO",)j"
                                  R"j("v = cost                  v  = ( 3)(cm/s)",)j"
                                  R"j("s = s0 + v.t           s0 = ( 0)(cm)",null,null])j"))
        << run.out;
    EXPECT_TRUE(contains(run.out, R"j("questions":[{"test":"position","exceptions":[{"row":3,)j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j("answer":true}],"explanation":[)j")) << run.out;
}

TEST_F(ConcludeTest, RefusedMissesMakeAVariedMotion)
{
    // With no --accept the miss is refused. The position answer is false, the velocity test lists
    // rows 2 and 3, and the motion is classed as varied (motionKind 0).
    const BinaryRun run = runQuivela("--lang it --json conclude " + path_);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, R"j("conclusions":{"motionKind":0,)j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j("questions":[{"test":"position","exceptions":[{"row":3,)j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j("answer":false},{"test":"velocity","exceptions":[{"row":2,)j")) << run.out;
    EXPECT_TRUE(contains(run.out, R"j(},{"row":3,)j")) << run.out;
    // A varied motion keeps six label slots: two sentences and four empty strings.
    EXPECT_TRUE(contains(run.out, R"j("labels":["Il moto è vario","Non esistono leggi semplici","","","",""])j"))
        << run.out;
}

TEST_F(ConcludeTest, PrintsThePanelsAsTheWindowShowsThem)
{
    const BinaryRun run = runQuivela("--lang en conclude " + path_ + " --accept yes");
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected text is compared whole, including its spacing and wording. The band 6.50 to
    // 6.90 is 6.7 ± 0.2.
    EXPECT_EQ(run.out, "We have a direct proportionality for on the couples of values \n"
                       "space - time, except: \n"
                       "in the number   3the proportionality give a value of   6.13\n"
                       " while the experimental data accept values between   6.50 and   6.90\n"
                       "Do you consider the differences held inside the error? OK\n"
                       "\n"
                       "The motion is uniforme\n"
                       "EQUATION of the MOTION\n"
                       "v = cost                  v  = ( 3)(cm/s)\n"
                       "s = s0 + v.t           s0 = ( 0)(cm)\n");
}

TEST_F(ConcludeTest, ExplainsTheVerdictInTheSentencesOfTheJson)
{
    // Each language is paired with the heading that opens its explanation block.
    const std::map<std::string, std::string> headings{{"it", "Perché?"}, {"en", "Why?"}, {"fr", "Pourquoi ?"}};
    for (const auto& [language, heading] : headings) {
        const std::string args = "--lang " + language + " conclude " + path_ + " --accept yes";
        const BinaryRun panel = runQuivela(args);
        const BinaryRun explained = runQuivela(args + " --explain");
        const BinaryRun json = runQuivela("--json " + args);
        ASSERT_EQ(explained.status, 0) << explained.err;
        // The panel as without --explain, then a heading and one sentence a line.
        ASSERT_EQ(explained.out.compare(0, panel.out.size(), panel.out), 0) << explained.out;
        // The expected sentences are taken from the JSON run in the same language, so the printed
        // and JSON explanations must agree.
        const std::vector<std::string> sentences =
            jsonTexts(jsonAt(cli::parseJson(json.out), "conclusions.explanation"));
        EXPECT_GE(sentences.size(), 5U) << json.out;
        // The expected tail is a newline, the heading, a newline, and then each sentence indented
        // by two spaces on its own line.
        std::string expected = std::string(1, '\n').append(heading).append(1, '\n');
        for (const std::string& sentence : sentences) {
            expected.append("  ").append(sentence).append(1, '\n');
        }
        EXPECT_EQ(explained.out.substr(panel.out.size()), expected) << language;
    }
    // With no --lang the sentences checked below are English.
    const BinaryRun english = runQuivela("conclude " + path_ + " --accept yes --explain");
    EXPECT_TRUE(contains(english.out, "  1 of 6 points lay outside its band: row 3.\n")) << english.out;
    EXPECT_TRUE(contains(english.out, "\n  So the motion is uniform.\n")) << english.out;
}

TEST_F(ConcludeTest, BadUsageAndUnusableInput)
{
    struct Bad {
        std::string args;
        const char* message;
    };
    const std::string missing = testing::TempDir() + "no_such_motion.qvl";
    // Every bad invocation must exit with status 2, name its cause on stderr and leave stdout
    // empty.
    for (const Bad& bad : {Bad{"conclude " + missing + ".json", "no_such_motion.qvl.json”: no such file"},
                           Bad{"conclude " + path_ + " --accept maybe", "--accept needs yes or no (not 'maybe')"},
                           Bad{"conclude", "missing FILE.qvl|ENTRY.json"}, Bad{"conclude " + missing, "no such file"},
                           Bad{"conclude " + path_ + " " + path_, "unexpected argument"},
                           Bad{"conclude " + path_ + " --accept yes --accept no", "--accept is given twice"}}) {
        const BinaryRun run = runQuivela(bad.args);
        EXPECT_EQ(run.status, 2) << bad.args;
        EXPECT_TRUE(contains(run.err, bad.message)) << bad.args << ": " << run.err;
        EXPECT_EQ(run.out, "") << bad.args;
    }
}

// Page entries are confirmed first, exactly as the data-entry window's OK does.
TEST(ConcludeEntryTest, EntriesAreConfirmedThenClassified)
{
    const std::string entry = uniqueTempPath("conclude_entry.json");
    // The positions are the squares 0 to 49. Once confirmed, they classify as uniformly
    // accelerated (motionKind 2) with the source "manual".
    std::ofstream(entry) << R"({ "positions": ["0","1","4","9","16","25","36","49"],
                                 "positionAbsoluteError": "0.5", "timeErrorMode": 1, "timeAbsoluteError": "0.01" })";
    const BinaryRun run = runQuivela("--lang it --json conclude " + entry);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, R"("source":"manual")")) << run.out;
    EXPECT_TRUE(contains(run.out, R"("motionKind":2)")) << run.out;
    EXPECT_TRUE(contains(run.out, "Il moto è uniformemente accelerato")) << run.out;

    const std::string refused = uniqueTempPath("conclude_refused.json");
    // The repeated position 2 makes confirmation refuse the entry. That refusal exits with status
    // 3 and prints the refusal as JSON on stdout, not a usage error.
    std::ofstream(refused) << R"({ "positions": ["0","2","2","5"] })";
    const BinaryRun refusal = runQuivela("--lang en --json conclude " + refused);
    EXPECT_EQ(refusal.status, 3);
    EXPECT_EQ(refusal.out, R"({"schema":1,"refusal":{"first":"incongruity on the spaces","second":""}})" "\n");
    std::remove(entry.c_str());
    std::remove(refused.c_str());
}

} // namespace
} // namespace quivela::test
