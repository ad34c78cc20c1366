/*
 * Tests RailSimulation, which moves a cart along a rail in a window, draws the rail and each step,
 * and records the cart's position at each whole second into a MotionRecord. A run follows the
 * order choose, activate (which hands the chosen values to the run), startRun, then advance once a
 * step until it returns anything other than Moved; runWith replays that order and keeps every
 * step. The other tests cover the values derived from the widths at creation, the spinners and
 * their ranges, the button states over a run, pausing, and the scenes from railScene and
 * stepPicture, checked against pixel numbers worked out by hand for a 500 by 320 client area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "simulation/rail_simulation.h"
#include "support/motions.h"

namespace quivela::simulation {
namespace {

using C = MotionColumn;
using Texts = std::vector<std::string>;


// A whole run as the window makes it: the values chosen, "nuovo", "via", and
// every step until the end.
struct RunTrace {
    // Receives what the run records; it starts empty, so the test sees only this run's data.
    MotionRecord record;
    std::vector<StepEvent> moves; // the Moved steps, in order
    // The first event that is not Moved, the one that stopped the loop.
    StepEvent end;
};

// The default widths of 1024 and 500 give dt = 0.078125, 51 steps a second, zero at pixel 10 and u
// = 6.
RunTrace runWith(int v, int a, int s0, int screenWidth = 1024, int clientWidth = 500)
{
    RunTrace run;
    RailSimulation rail(screenWidth, clientWidth, run.record);
    rail.choose(v, a, s0);
    rail.activate(run.record);
    rail.startRun();
    // There is no step limit: the loop relies on advance eventually returning something other than
    // Moved.
    for (;;) {
        const StepEvent event = rail.advance(clientWidth, run.record);
        if (event.kind != StepKind::Moved) {
            run.end = event;
            return run;
        }
        run.moves.push_back(event);
    }
}

// Keeps only the steps that drew a second's mark, in the order the run drew them.
std::vector<StepEvent> marks(const RunTrace& run)
{
    std::vector<StepEvent> out;
    for (const StepEvent& e : run.moves) {
        if (e.mark) {
            out.push_back(e);
        }
    }
    return out;
}

template <class Shape>
std::vector<std::pair<Shape, Style>> shapes(const Scene& scene)
{
    std::vector<std::pair<Shape, Style>> out;
    for (const Primitive& p : scene.primitives) {
        if (const auto* shape = std::get_if<Shape>(&p.shape)) {
            out.emplace_back(*shape, p.style);
        }
    }
    return out;
}

TEST(RailSimulationTest, CreationValuesFromTheScreenAndClientWidths)
{
    struct Case {
        int screenWidth;
        int clientWidth;
        float dt;
        int stepsPerSecond;
        int x0;
        int u;
    };
    // dt is 80 / screenWidth and the steps per second are screenWidth / 20 rounded: 1024 / 20 =
    // 51.2 gives 51, 1366 / 20 = 68.3 gives 68; the zero pixel matches clientWidth / 50 in integer
    // division, 1 for a width of 79.
    const std::vector<Case> cases{
        {1024, 500, 0.078125F, 51, 10, 6},
        {1280, 519, 0.0625F, 64, 10, 6},
        {1920, 1000, 80.0F / 1920, 96, 20, 12},
        {1366, 79, 80.0F / 1366, 68, 1, 0},
        // So narrow a screen would round to no step between marks: one at least.
        {10, 500, 8.0F, 1, 10, 6},
    };
    for (const Case& c : cases) {
        MotionRecord record;
        // The units are set before construction, so the checks below show what the constructor
        // leaves in them.
        record.setUnits(true);
        const RailSimulation rail(c.screenWidth, c.clientWidth, record);
        EXPECT_EQ(rail.timeStep(), c.dt) << c.screenWidth;
        EXPECT_EQ(rail.stepsPerSecond(), c.stepsPerSecond) << c.screenWidth;
        EXPECT_EQ(rail.zeroPixel(), c.x0) << c.clientWidth;
        EXPECT_EQ(rail.unit(), c.u) << c.clientWidth;
        // Opening the window relabels whatever motion is current.
        EXPECT_EQ(record.lengthUnit, "(cm)");
        EXPECT_EQ(record.velocityUnit, "(cm/s)");
        EXPECT_EQ(record.accelerationUnit, "(cm/s²)");
    }
    MotionRecord record;
    // A zero screen or client width is refused with RangeError.
    EXPECT_THROW(RailSimulation(0, 500, record), RangeError);
    EXPECT_THROW(RailSimulation(1024, 0, record), RangeError);
}

TEST(RailSimulationTest, UniformRunRecordsThirteenPositions)
{
    // v = 10 cm/s, a = 0, starting at 0, with the default widths.
    const RunTrace run = runWith(10, 0, 0);
    // The end test succeeds at the step after the 656th.
    ASSERT_EQ(run.moves.size(), 656U);
    EXPECT_EQ(run.end.kind, StepKind::Ended);
    EXPECT_EQ(run.end.second, 12);
    EXPECT_EQ(run.end.positions, 13);
    EXPECT_TRUE(run.end.recorded);

    // A mark every 51 steps, about 40 pixels apart, all white.
    const std::vector<StepEvent> m = marks(run);
    ASSERT_EQ(m.size(), 13U);
    EXPECT_EQ(m[0].x, 10);
    EXPECT_EQ(m[1].x, 50);
    EXPECT_EQ(m[2].x, 90);
    // Second k's mark is at 10 + round(10 × 51 k × dt): for k = 1, 39.8 gives 50; for k = 12, 612
    // × 0.078125 × 10 = 478.1, so x is 488, not 490.
    EXPECT_EQ(m[12].x, 488);
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_FALSE(m[i].backwards);
        EXPECT_EQ(m[i].second, static_cast<int>(i));
    }
    // The first step is already second 0's mark, so second 1's mark is the step at index 51 and
    // index 50 is a plain step.
    EXPECT_EQ(run.moves[51].mark, true);
    EXPECT_EQ(run.moves[50].mark, false);

    const MotionRecord& r = run.record;
    EXPECT_TRUE(r.sourceSimulation);
    EXPECT_FALSE(r.sourceTimeLaw || r.sourceFile);
    EXPECT_TRUE(r.dataConfirmed);
    EXPECT_FALSE(r.accelerationsNonZero); // a = 0
    EXPECT_EQ(r.simulationRowCount, 13);
    EXPECT_TRUE(r.rescalePositionGraph && r.rescaleVelocityGraph && r.rescaleAccelerationGraph);
    EXPECT_EQ(test::columnTexts(r, C::position, 13),
              (Texts{"0.00", "10.00", "20.00", "30.00", "40.00", "50.00", "60.00", "70.00", "80.00", "90.00",
                     "100.00", "110.00", "120.00"}));
    EXPECT_EQ(r.value(C::position, 13), 120.0F);
    EXPECT_EQ(test::columnTexts(r, C::time, 4), (Texts{"0", "1", "2", "3"}));
    EXPECT_EQ(test::columnTexts(r, C::velocity, 3), (Texts{"10.00", "10.00", "10.00"}));
    EXPECT_EQ(test::columnTexts(r, C::velocityTime, 3), (Texts{"0.0", "1.0", "2.0"}));
    EXPECT_EQ(test::columnTexts(r, C::accelerationTime, 3), (Texts{"0", "1", "2"}));
    EXPECT_EQ(test::columnTexts(r, C::acceleration, 2), (Texts{" 0", " 0"})); // the acceleration box's text
    // Simulated data carry no errors: the error texts are empty and the error values zero.
    EXPECT_EQ(test::columnTexts(r, C::positionError, 2), (Texts{"", ""}));
    EXPECT_EQ(r.value(C::velocityError, 5), 0.0F);
    EXPECT_FALSE(r.fitFailed);
    // The fits see exact data: s = 10 t with a score of 100, and a flat velocity of 10.
    EXPECT_NEAR(r.positionLineFit.c0, 0.0F, 1e-4);
    EXPECT_NEAR(r.positionLineFit.c1, 10.0F, 1e-4);
    EXPECT_NEAR(r.positionLineFit.score, 100.0F, 1e-3);
    EXPECT_NEAR(r.velocityLineFit.c0, 10.0F, 1e-4);
    EXPECT_NEAR(r.velocityLineFit.c1, 0.0F, 1e-4);
}

TEST(RailSimulationTest, CartTurningBackLeavesRedMarksAndFivePositions)
{
    // s = 10 t - 3 t² gives 0, 7, 8, 3, -8 at seconds 0 to 4; the velocity 10 - 6 t is negative
    // from second 2 on, and that is where the marks turn backwards, though 8 is still beyond 7.
    const RunTrace run = runWith(10, -6, 0);
    const std::vector<StepEvent> m = marks(run);
    ASSERT_EQ(m.size(), 5U);
    std::vector<bool> backwards;
    for (const StepEvent& e : m) {
        backwards.push_back(e.backwards);
    }
    EXPECT_EQ(backwards, (std::vector<bool>{false, false, true, true, true}));
    // The last Moved step is more than 20 pixels left of the window's edge.
    EXPECT_LT(run.moves.back().previousX, -20);
    EXPECT_EQ(run.end.positions, 5);

    const MotionRecord& r = run.record;
    EXPECT_EQ(r.simulationRowCount, 5);
    EXPECT_TRUE(r.accelerationsNonZero);
    EXPECT_EQ(test::columnTexts(r, C::position, 5), (Texts{"0.00", "7.00", "8.00", "3.00", "-8.00"}));
    EXPECT_EQ(test::columnTexts(r, C::velocity, 4), (Texts{"10.00", "4.00", "-2.00", "-8.00"}));
    EXPECT_EQ(test::columnTexts(r, C::acceleration, 3), (Texts{"-6", "-6", "-6"}));
    EXPECT_EQ(r.value(C::acceleration, 1), -6.0F);
    // c2 = -3 is half of a = -6, as in s = s0 + v t + a t² / 2.
    EXPECT_NEAR(r.positionParabolaFit.c2, -3.0F, 1e-4);
    EXPECT_NEAR(r.accelerationLineFit.c0, -6.0F, 1e-4);
}

TEST(RailSimulationTest, FastCartRunsOnUntilTheThirdSecond)
{
    // s = 90 + 60 t + 3 t² gives 90, 153, 222 and 297; marks and positions are still recorded
    // after the cart has passed the 500-pixel client width.
    const RunTrace run = runWith(60, 6, 90);
    const std::vector<StepEvent> m = marks(run);
    ASSERT_EQ(m.size(), 4U);
    EXPECT_GT(m[1].x, 520); // gone before the first second
    EXPECT_EQ(run.record.simulationRowCount, 4);
    EXPECT_EQ(test::columnTexts(run.record, C::position, 4), (Texts{"90.00", "153.00", "222.00", "297.00"}));
    EXPECT_EQ(test::columnTexts(run.record, C::acceleration, 2), (Texts{" 6", " 6"}));
}

TEST(RailSimulationTest, LongRunStopsWhenTheTableIsFull)
{
    // 4 pixels a second: the cart would need some 127 seconds to leave.
    const RunTrace run = runWith(1, 0, 0);
    EXPECT_EQ(run.end.kind, StepKind::Ended);
    EXPECT_EQ(run.end.second, 99);
    EXPECT_EQ(run.end.positions, 100);
    EXPECT_LT(run.moves.back().x, 500);
    EXPECT_EQ(run.record.simulationRowCount, 100);
    EXPECT_EQ(run.record.text(C::time, 100), "99");
    EXPECT_EQ(run.record.text(C::position, 100), "99.00");
    // counterText keeps at most two characters of the number and gives nothing for a negative one:
    // 123 gives 12.
    EXPECT_EQ(counterText(99), "99");
    EXPECT_EQ(counterText(123), "12");
    EXPECT_EQ(counterText(-1), "");
}

TEST(RailSimulationTest, StillCartRecordsNothingAndKeepsTheEarlierMotion)
{
    // The record holds an earlier time-law motion with a fit and a simulation count of 9, none of
    // which a run that records nothing may change.
    MotionRecord record;
    record.sourceTimeLaw = true;
    record.dataConfirmed = true;
    record.lawRowCount = 6;
    record.simulationRowCount = 9;
    record.setCell(C::position, 1, "2.50", 2.5F);
    record.positionLineFit = FitResult{1, 2, 0, 90};
    RailSimulation rail(1024, 500, record);
    // With v = 0 and a = 0 the cart cannot move, so the first advance already ends the run.
    rail.choose(0, 0, 30);
    rail.activate(record);
    rail.startRun();
    const StepEvent end = rail.advance(500, record);
    EXPECT_EQ(end.kind, StepKind::Ended);
    EXPECT_EQ(end.positions, 0);
    EXPECT_FALSE(end.recorded);
    EXPECT_TRUE(record.dataConfirmed);
    EXPECT_TRUE(record.sourceTimeLaw);
    EXPECT_FALSE(record.sourceSimulation);
    EXPECT_EQ(record.simulationRowCount, 9);
    EXPECT_EQ(record.text(C::position, 1), "2.50");
    EXPECT_EQ(record.positionLineFit, (FitResult{1, 2, 0, 90}));
    // The controls end as they do after a run that recorded positions.
    EXPECT_EQ(rail.controls(), (Controls{false, true, true}));
}

TEST(RailSimulationTest, SpinnerClicksKeepTheAccelerationInItsRange)
{
    // Each click steps one spinner by step, times times in a row; every case starts from a new
    // simulation.
    enum Which { V, A, S };
    struct Click {
        Which spinner;
        int step;
        int times;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        // In every expected Spinner the first two numbers bound the third, which is where the
        // clicks leave the value.
        Spinner velocity;
        Spinner acceleration;
        Spinner position;
        std::string velocityBox;
        std::string accelerationBox;
        std::string positionBox;
    };
    // The acceleration starts at 5 in 0..6; the first downward click on a moving cart widens this
    // to -6..6, so seven clicks reach -2. A velocity of 0 makes it 0..8 and lifts a negative value
    // to 0; moving again turns 0..8 into -6..6 and lowers 8 to 6. Clicks past an end stay there:
    // 95 clicks leave the start at 90, and three down give 87.
    const std::vector<Case> cases{
        {"creation", {}, {0, 60, 10}, {0, 6, 5}, {0, 90, 0}, " 10", " 5", "0"},
        // The first click opens the negative half for a moving cart.
        {"down below zero", {{A, -1, 7}}, {0, 60, 10}, {-6, 6, -2}, {0, 90, 0}, " 10", "-2", "0"},
        {"down to the minimum", {{A, -1, 15}}, {0, 60, 10}, {-6, 6, -6}, {0, 90, 0}, " 10", "-6", "0"},
        {"velocity click opens backwards", {{V, 1, 1}, {A, -1, 8}}, {0, 60, 11}, {-6, 6, -3}, {0, 90, 0}, "11",
         "-3", "0"},
        {"at rest forwards only", {{A, -1, 7}, {V, -1, 10}}, {0, 60, 0}, {0, 8, 0}, {0, 90, 0}, "0", "0", "0"},
        {"at rest up to 8", {{V, -1, 10}, {A, 1, 5}, {A, -1, 9}}, {0, 60, 0}, {0, 8, 0}, {0, 90, 0}, "0", " 0",
         "0"},
        {"8 becomes 6 once moving", {{V, -1, 10}, {A, 1, 3}, {V, 1, 1}}, {0, 60, 1}, {-6, 6, 6}, {0, 90, 0}, "1",
         "6", "0"},
        {"ends of the ranges", {{V, 1, 60}, {S, 1, 95}, {S, -1, 3}}, {0, 60, 60}, {-6, 6, 5}, {0, 90, 87}, "60",
         " 5", "87"},
    };
    for (const Case& c : cases) {
        MotionRecord record;
        RailSimulation rail(1024, 519, record);
        for (const Click& click : c.clicks) {
            for (int i = 0; i < click.times; ++i) {
                switch (click.spinner) {
                case V: rail.stepVelocity(click.step); break;
                case A: rail.stepAcceleration(click.step); break;
                case S: rail.stepStartPosition(click.step); break;
                }
            }
        }
        EXPECT_EQ(rail.velocitySpinner(), c.velocity) << c.name;
        EXPECT_EQ(rail.accelerationSpinner(), c.acceleration) << c.name;
        EXPECT_EQ(rail.positionSpinner(), c.position) << c.name;
        EXPECT_EQ(rail.velocityBox(), c.velocityBox) << c.name;
        EXPECT_EQ(rail.accelerationBox(), c.accelerationBox) << c.name;
        EXPECT_EQ(rail.positionBox(), c.positionBox) << c.name;
    }
    MotionRecord record;
    RailSimulation rail(1024, 519, record);
    // choose checks the same ranges: a negative acceleration at rest, v = 61, a = 7 while moving
    // and s0 = 91 are each refused.
    EXPECT_THROW(rail.choose(0, -1, 0), RangeError);
    EXPECT_THROW(rail.choose(61, 0, 0), RangeError);
    EXPECT_THROW(rail.choose(10, 7, 0), RangeError);
    EXPECT_THROW(rail.choose(10, 0, 91), RangeError);
}

TEST(RailSimulationTest, ChosenValuesReachTheRunOnlyThroughActivation)
{
    MotionRecord record;
    record.conclusionsReady = true;
    RailSimulation rail(1024, 519, record);
    // The panels show the values the run will use, v = 10, a = 5 and s = 0 at creation.
    EXPECT_EQ(rail.velocityPanel(), "v = 10");
    EXPECT_EQ(rail.accelerationPanel(), "a = 5");
    EXPECT_EQ(rail.positionPanel(), "s = 0");

    rail.choose(20, -4, 90);
    rail.startRun(); // "via" straight away runs with the values prepared last
    EXPECT_EQ(rail.runVelocity(), 10);
    EXPECT_EQ(rail.runAcceleration(), 5);
    EXPECT_EQ(rail.runStartPixels(), 0);
    EXPECT_EQ(rail.velocityPanel(), "v = 10");

    rail.advance(519, record);
    rail.activate(record); // activating the window during the run
    // Activation drops conclusionsReady, and the cart keeps running with the new values.
    EXPECT_FALSE(record.conclusionsReady);
    EXPECT_TRUE(rail.running());
    EXPECT_EQ(rail.runVelocity(), 20);
    EXPECT_EQ(rail.runAcceleration(), -4);
    // 360 is 90 cm at 4 pixels a centimetre, the same scale that puts the marks of a 10 cm/s cart
    // 40 pixels apart.
    EXPECT_EQ(rail.runStartPixels(), 360);
    EXPECT_EQ(rail.velocityPanel(), "v = 20");
    EXPECT_EQ(rail.accelerationPanel(), "a = -4");
    EXPECT_EQ(rail.positionPanel(), "s = 90");
    // At t = dt: X0 + S0 + round(20 dt - 4 dt² / 8).
    EXPECT_EQ(rail.advance(519, record).x, 10 + 360 + 2);
}

TEST(RailSimulationTest, RecordKeepsTheAccelerationTextOfTheRun)
{
    // The box changes during the first run; the table keeps the text the run was prepared with.
    MotionRecord record;
    RailSimulation rail(1024, 500, record);
    // a = 3 when activated; stepping the box to 4 during the run changes the box only.
    rail.choose(10, 3, 0);
    rail.activate(record);
    rail.startRun();
    rail.stepAcceleration(1);
    EXPECT_EQ(rail.accelerationBox(), " 4");
    const StepEvent end = runToEnd(rail, 500, record);
    ASSERT_TRUE(end.recorded);
    EXPECT_EQ(record.text(C::acceleration, 1), " 3");
    EXPECT_EQ(record.value(C::acceleration, 1), 3.0F);
    // s = 10 t + 1.5 t² gives 26 at t = 2, the third row, so the run kept a = 3.
    EXPECT_EQ(record.text(C::position, 3), "26.00");
}

TEST(RailSimulationTest, ButtonsFollowTheRunCycle)
{
    MotionRecord record;
    RailSimulation rail(1024, 500, record);
    const FixedTextMeasure measure;
    // Controls are compared as three flags: all three are up before any run, and starting a run
    // drops only the first.
    EXPECT_EQ(rail.controls(), (Controls{true, true, true}));
    rail.startRun();
    EXPECT_EQ(rail.controls(), (Controls{false, true, true}));
    EXPECT_TRUE(rail.running());
    record.conclusionsReady = true; // the conclusions window looked at the earlier motion meanwhile
    runToEnd(rail, 500, record);
    EXPECT_FALSE(record.conclusionsReady);
    EXPECT_FALSE(rail.running());
    EXPECT_EQ(rail.controls(), (Controls{false, true, true}));
    rail.startRun(); // disabled until "nuovo"
    EXPECT_FALSE(rail.running());
    EXPECT_EQ(rail.advance(500, record).kind, StepKind::Idle);

    record.conclusionsReady = true;
    // resetRun redraws the whole rail, starting with a clear, leaves only the first control on,
    // and drops conclusionsReady again.
    const Scene fresh = rail.resetRun(500, 320, measure, record);
    EXPECT_EQ(rail.controls(), (Controls{true, false, false}));
    EXPECT_FALSE(record.conclusionsReady);
    ASSERT_FALSE(fresh.primitives.empty());
    EXPECT_TRUE(std::holds_alternative<Clear>(fresh.primitives.front().shape));
    rail.startRun();
    EXPECT_TRUE(rail.running());
    // A new run starts with no mark drawn yet (-1), at tick 0 and time 0.
    EXPECT_EQ(rail.lastMark(), -1);
    EXPECT_EQ(rail.tick(), 0);
    EXPECT_EQ(rail.time(), 0.0F);
}

TEST(RailSimulationTest, PauseFreezesAndResumesFromTheSameTime)
{
    MotionRecord plainRecord;
    RailSimulation plain(1024, 500, plainRecord);
    plain.activate(plainRecord);
    plain.startRun();
    MotionRecord pausedRecord;
    RailSimulation paused(1024, 500, pausedRecord);
    paused.activate(pausedRecord);
    paused.startRun();

    // Both simulations take the same 60 steps; 60 is past 51, so the paused one is in second 1.
    for (int i = 0; i < 60; ++i) {
        plain.advance(500, plainRecord);
        paused.advance(500, pausedRecord);
    }
    paused.togglePause();
    const float frozenTime = paused.time();
    for (int i = 0; i < 25; ++i) {
        const StepEvent idle = paused.advance(500, pausedRecord);
        EXPECT_EQ(idle.kind, StepKind::Idle);
        EXPECT_EQ(idle.second, 1);
    }
    EXPECT_EQ(paused.time(), frozenTime);
    EXPECT_EQ(paused.tick(), 60);
    EXPECT_EQ(runToEnd(paused, 500, pausedRecord).kind, StepKind::Idle); // no end while paused

    paused.togglePause();
    // After resuming, the paused run repeats the plain run step for step, so the pause took no
    // simulated time.
    for (int i = 0; i < 100; ++i) {
        const StepEvent a = plain.advance(500, plainRecord);
        const StepEvent b = paused.advance(500, pausedRecord);
        ASSERT_EQ(a.kind, StepKind::Moved);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.x, a.x);
        EXPECT_EQ(b.mark, a.mark);
        EXPECT_EQ(b.second, a.second);
    }
}

TEST(RailSimulationTest, RailSceneHasTheRulerBandTicksLabelsAndRail)
{
    MotionRecord record;
    const RailSimulation rail(1024, 500, record);
    // A fixed measure of 6 by 13 sets the labels' width and the band's text height h = 13.
    const Scene scene = rail.railScene(500, 320, FixedTextMeasure(6, 13));
    EXPECT_EQ(scene.width, 500);
    EXPECT_EQ(scene.height, 320);

    const auto bands = shapes<Rectangle>(scene);
    ASSERT_EQ(bands.size(), 1U);
    // From (0, H div 2 + u) to (W, H div 2 - u - h - 2), grey with a white edge.
    EXPECT_EQ(bands[0].first.topLeft, (Point{0, 166}));
    // With u = 6 and H div 2 = 160 the band runs from 166 to 160 - 6 - 13 - 2 = 139; the second
    // corner has the smaller y.
    EXPECT_EQ(bands[0].first.bottomRight, (Point{500, 139}));
    EXPECT_EQ(bands[0].second.brush, colors::gray);
    EXPECT_TRUE(bands[0].second.brushSolid);
    EXPECT_EQ(bands[0].second.pen, colors::white);

    const auto lines = shapes<Line>(scene);
    // i = -2 .. W div 10 ticks, then the rail.
    ASSERT_EQ(lines.size(), 500U / 10 + 3 + 1);
    // Tick i is at X0 + 10 i = 10 + 10 i, counting from i = -2 so ticks left of the zero are drawn
    // too; i = 0 and i = 4 are long, 154 to 166, while i = -2 and i = 1 run from 160.
    EXPECT_EQ(lines[0].first.from, (Point{-10, 160})); // i = -2, short
    EXPECT_EQ(lines[2].first.from, (Point{10, 154}));  // i = 0, long
    EXPECT_EQ(lines[2].first.to, (Point{10, 166}));
    EXPECT_EQ(lines[3].first.from, (Point{20, 160}));
    EXPECT_EQ(lines[6].first.from, (Point{50, 154})); // i = 4
    EXPECT_EQ(lines[2].second.pen, colors::white);
    const auto rail_ = lines.back();
    // The rail is a grey line at y = 191, below the band.
    EXPECT_EQ(rail_.first.from, (Point{0, 191}));
    EXPECT_EQ(rail_.first.to, (Point{500, 191}));
    EXPECT_EQ(rail_.second.pen, colors::gray);

    const auto labels = shapes<Text>(scene);
    ASSERT_GE(labels.size(), 4U);
    // Int(5 i, 3), centred on X0 + 20 i: 0 cm over the rail's zero, 20 cm 80 pixels on.
    EXPECT_EQ(labels[0].first.text, "  0");
    // The labels are three characters, 18 pixels wide, so each starts 9 pixels left of its tick; y
    // = 141 is two pixels below the band's top at 139.
    EXPECT_EQ(labels[0].first.at, (Point{10 - 9, 141}));
    EXPECT_EQ(labels[1].first.text, " 20");
    EXPECT_EQ(labels[1].first.at, (Point{90 - 9, 141}));
    EXPECT_EQ(labels[5].first.text, "100");
    EXPECT_EQ(labels[5].first.at, (Point{410 - 9, 141}));
    EXPECT_EQ(labels[0].second.pen, colors::white);
    EXPECT_TRUE(labels[0].second.font.bold);
}

TEST(RailSimulationTest, StepDrawsTheCartTheMarkAndTheCounter)
{
    MotionRecord record;
    RailSimulation rail(1024, 500, record);
    // v = 10 and a = -6 as in the turning-back run, so second 2 is backwards.
    rail.choose(10, -6, 0);
    rail.activate(record);
    rail.startRun();
    const FixedTextMeasure measure(6, 13);

    StepEvent first = rail.advance(500, record);
    ASSERT_TRUE(first.mark);
    EXPECT_EQ(first.x, 10);
    // The first step is at t = 0, at x = X0 = 10, with its previous position one pixel back.
    EXPECT_EQ(first.previousX, 9);
    const StepPicture p = rail.stepPicture(first, 500, 320, measure);
    const auto rects = shapes<Rectangle>(p.scene);
    ASSERT_EQ(rects.size(), 3U);
    // Erase one step back, the cart 2u square on the rail, then the counter's background.
    EXPECT_EQ(rects[0].first.topLeft, (Point{1, 190}));
    // The erased area spans previousX ± 8 (1 to 17), wider than the cart's x ± 6 (4 to 16), so
    // nothing of the old cart is left; both run from 190, just above the rail, up to 178.
    EXPECT_EQ(rects[0].first.bottomRight, (Point{17, 178}));
    EXPECT_EQ(rects[0].second.brush, colors::black);
    EXPECT_EQ(rects[1].first.topLeft, (Point{4, 190}));
    EXPECT_EQ(rects[1].first.bottomRight, (Point{16, 178}));
    EXPECT_EQ(rects[1].second.brush, colors::white);
    EXPECT_EQ(rects[2].first.topLeft, (Point{247, 112}));
    EXPECT_EQ(rects[2].second.brush, colors::black);
    const auto lines = shapes<Line>(p.scene);
    ASSERT_EQ(lines.size(), 1U);
    // A white mark 12 pixels high stands above the cart's top at the second's x, and the counter
    // shows second 0.
    EXPECT_EQ(lines[0].first.from, (Point{10, 178}));
    EXPECT_EQ(lines[0].first.to, (Point{10, 166}));
    EXPECT_EQ(lines[0].second.pen, colors::white);
    const auto texts = shapes<Text>(p.scene);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].first.text, "0");
    EXPECT_EQ(texts[0].first.at, (Point{247, 112}));
    // The two rectangles the window shows again.
    EXPECT_EQ(p.band.topLeft, (Point{0, 130}));
    EXPECT_EQ(p.band.bottomRight, (Point{500, 190}));
    EXPECT_EQ(p.counter.topLeft, (Point{244, 112}));
    EXPECT_EQ(p.counter.bottomRight, (Point{256, 202}));

    // Between marks only the cart moves; a backwards second gets a shorter red mark.
    const StepPicture between = rail.stepPicture(rail.advance(500, record), 500, 320, measure);
    EXPECT_TRUE(shapes<Line>(between.scene).empty());
    StepEvent event;
    do {
        event = rail.advance(500, record);
    } while (!(event.mark && event.second == 2));
    EXPECT_TRUE(event.backwards);
    const auto red = shapes<Line>(rail.stepPicture(event, 500, 320, measure).scene);
    ASSERT_EQ(red.size(), 1U);
    EXPECT_EQ(red[0].first.from, (Point{event.x, 178}));
    // A backwards mark reaches only to 169, 9 pixels instead of 12, and is red.
    EXPECT_EQ(red[0].first.to, (Point{event.x, 169}));
    EXPECT_EQ(red[0].second.pen, colors::red);

    // A default StepEvent, with nothing moved or marked, draws nothing.
    EXPECT_TRUE(rail.stepPicture(StepEvent{}, 500, 320, measure).scene.primitives.empty());
}

} // namespace
} // namespace quivela::simulation
