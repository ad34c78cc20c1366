/*
 * Runs the simulate command with various speeds, accelerations, starting positions and window
 * sizes, then checks the positions recorded, the JSON description of the motion, the saved file,
 * the refusals and the usage errors. A saved file is read back with show to confirm it holds the
 * same motion. Exit status 0 means a motion was recorded; 3 means a still cart was refused, with
 * two lines on standard output in the chosen language; 2 means bad usage, with the message on
 * standard error and nothing on standard output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

// On failure, both the missing part and the whole text are printed.
void expectHas(const std::string& text, const std::string& part)
{
    EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part << "\nin: " << text;
}

TEST(SimulateCliTest, UniformRunRecordsThirteenPositionsAndSavesThem)
{
    const std::string file = uniqueTempPath("uniform-run.qvl");
    // The path is single-quoted so the shell passes it as one argument.
    const BinaryRun run = runQuivela("--json simulate --v 10 --a 0 --s0 0 -o '" + file + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // With --v 10 and --a 0, the cart goes from 0 to 120 in steps of 10 over times 0 to 12, which
    // makes 13 rows.
    expectHas(run.out, R"({"schema":1,"motion":{"rowCount":13,"source":"simulation","dataConfirmed":true,)"
                       R"("accelerationsNonZero":false,"fitFailed":false,)");
    expectHas(run.out, R"j("units":{"length":"(cm)","velocity":"(cm/s)","acceleration":"(cm/s²)"})j");
    expectHas(run.out, R"("position":{"text":["0.00","10.00","20.00","30.00","40.00","50.00","60.00","70.00",)"
                       R"("80.00","90.00","100.00","110.00","120.00"],)");
    expectHas(run.out, R"("time":{"text":["0","1","2","3","4","5","6","7","8","9","10","11","12"],)");
    expectHas(run.out, R"("velocityTime":{"text":["0.0","1.0","2.0",)");
    expectHas(run.out, R"("acceleration":{"text":[" 0"," 0",)");
    // The position fit is exact here: intercept 0, slope 10 (the --v given) and r2 1.
    expectHas(run.out, R"("positionLineFit":{"c0":0,"c1":10,"c2":0,"score":100,"uncertainty":{"c0":0,"c1":0,"c2":null},"r2":1})");

    // The saved file is the same motion.
    const BinaryRun shown = runQuivela("show '" + file + "'");
    // The file is removed before the assertions, so a failing ASSERT does not leave it in /tmp.
    std::remove(file.c_str());
    ASSERT_EQ(shown.status, 0) << shown.err;
    expectHas(shown.out, "Motion of 13 positions, source file, confirmed");
    // The last row shows position 13 at 120.00 and time 12.
    expectHas(shown.out, "   13  120.00                12");
}

TEST(SimulateCliTest, WindowSizesAndTheStartingPosition)
{
    // A window twice as wide keeps the cart twice as long; a wider screen only
    // makes the steps shorter.
    const BinaryRun wide = runQuivela("simulate --v 10 --a 0 --s0 0 --client-width 1000 --client-height 400");
    ASSERT_EQ(wide.status, 0) << wide.err;
    // Width 1000 gives 26 positions, from 0 to 250 over times 0 to 25, twice the 13 of the default
    // run.
    expectHas(wide.out, "Motion of 26 positions, source simulation, confirmed");
    expectHas(wide.out, "   26  250.00                25");

    const BinaryRun screen = runQuivela("simulate --v 10 --a 0 --s0 0 --screen-width 1280");
    ASSERT_EQ(screen.status, 0) << screen.err;
    // A wider screen alone leaves the count at 13.
    expectHas(screen.out, "Motion of 13 positions, source simulation, confirmed");

    const BinaryRun fast = runQuivela("simulate --v 60 --a 6 --s0 90");
    ASSERT_EQ(fast.status, 0) << fast.err;
    expectHas(fast.out, "Motion of 4 positions, source simulation, confirmed");
    // Starting at 90 with v 60 and a 6, time 3 reaches 90 + 60·3 + 6·9/2 = 297, and only 4
    // positions are recorded.
    expectHas(fast.out, "    4  297.00                3");
}

TEST(SimulateCliTest, StillCartIsRefusedInTheLanguageInForce)
{
    struct Case {
        const char* lang;
        const char* first;
        const char* second;
    };
    // With v 0 and a 0 the cart stays still; the run is refused with status 3, and both lines are
    // checked exactly in each language.
    for (const Case& c : {Case{"it", "nessun moto registrato", "meno di 4 posizioni: il carrello è fermo"},
                          Case{"en", "no motion recorded", "fewer than 4 positions: cart at rest"},
                          Case{"fr", "aucun mouvement enregistré", "moins de 4 positions : chariot immobile"}}) {
        const BinaryRun run = runQuivela(std::string("--lang ") + c.lang + " simulate --v 0 --a 0 --s0 40");
        EXPECT_EQ(run.status, 3) << c.lang;
        EXPECT_EQ(run.out, std::string(c.first) + "\n" + c.second + "\n");
    }
    // With --json, the refusal is a single object holding both lines, and the status is still 3.
    const BinaryRun json = runQuivela("--lang en --json simulate --v 0 --a 0 --s0 0");
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(json.out,
              R"({"schema":1,"refusal":{"first":"no motion recorded","second":"fewer than 4 positions: cart at rest"}})"
              "\n");
}

TEST(SimulateCliTest, BadUsageNamesTheProblem)
{
    struct Bad {
        const char* args;
        const char* message;
    };
    for (const Bad& bad : {
             Bad{"simulate --v 10 --a 0", "--s0 is required"},
             Bad{"simulate --v 61 --a 0 --s0 0", "--v must be a whole number from 0 to 60 (not '61')"},
             Bad{"simulate --v 10 --a -7 --s0 0", "--a must be a whole number from -6 to 6 (not '-7')"},
             Bad{"simulate --v 0 --a -1 --s0 0", "with --v 0, --a must be a whole number from 0 to 8 (not '-1')"},
             Bad{"simulate --v 10 --a 2.5 --s0 0", "--a must be a whole number"},
             Bad{"simulate --v 10 --a 0 --s0 91", "--s0 must be a whole number from 0 to 90"},
             Bad{"simulate --v 10 --a 0 --s0 0 --screen-width 0", "--screen-width must be a whole number"},
             Bad{"simulate --v 10 --a 0 --s0 0 --client-width 20", "--client-width must be a whole number from 80"},
             Bad{"simulate --v 10 --a 0 --s0 0 --client-height x", "--client-height must be a whole number"},
             Bad{"simulate --v 10 --a 0 --s0 0 --speed 3", "unknown option '--speed'"},
             Bad{"simulate --v 10 --a 0 --s0 0 extra", "unexpected argument 'extra'"},
             Bad{"simulate --v 10 --a 0 --s0 0 -o /nonexistent-dir/run.qvl", "Cannot save “/nonexistent-dir/run.qvl”: no such folder"},
         }) {
        const BinaryRun run = runQuivela(bad.args);
        EXPECT_EQ(run.status, 2) << bad.args;
        // A usage error writes nothing on standard output.
        EXPECT_EQ(run.out, "") << bad.args;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.args << ": " << run.err;
    }
}

} // namespace
} // namespace quivela::test
