/*
 * Tests the graph scene. Each case builds a Lab from points with labWith and renders one graph
 * with draw. It then reads the state left in lab.graphs and picks ticks, strokes and shapes out of
 * the primitive list with the probe helpers. Expected pixels are worked out from the stored
 * timeScale and valueScale and the default 542 by 354 view, so most checks also confirm how those
 * scales are derived. Covered are tick places and labels, the step table, where the time axis sits
 * for signed data, law, manual and fitted curves, point shapes by source, the scale policy and fit
 * box texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphs/graph_scale.h"
#include "graphs/graph_scene.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "motion/quantities.h"
#include "support/graph_scene_probes.h"

namespace quivela::graphs {
namespace {

using namespace scene_probes;

TEST(GraphSceneTest, TimeTicksFollowTheLargestTime)
{
    // Each case gives a largest time, the pixel columns where its time ticks are expected, and
    // their labels.
    struct Case {
        float maxTime;
        std::vector<int> at;
        Labels labels;
    };
    // round(2.5) = 2 ticks for a largest time of 3, round(3.5) = 4 for 4.
    for (const Case& c : {Case{3.0F, {216, 325}, {"1", "2"}}, Case{4.0F, {189, 271, 352, 433}, {"1", "2", "3", "4"}},
                          // The step is the 32-bit 0.1, a little above a tenth: 0.5 / step - 0.5 < 4.5.
                          Case{0.5F, {173, 238, 303, 368}, {"0.1", "0.2", "0.3", "0.4"}}}) {
        // Points are value first, then time. The second point therefore sets the largest time to
        // c.maxTime, while the values stay 1 and 2.
        Lab lab = labWith(GraphPosition, {{1, 0}, {2, c.maxTime}});
        const GraphPicture picture = draw(lab, GraphPosition);
        const auto ticks = timeTicks(picture.scene, kY0);
        std::vector<int> at;
        for (const Tick& t : ticks) {
            at.push_back(t.at);
        }
        // Tick k lies at the origin column plus k times step times timeScale, rounded. For a
        // largest time of 3 the scale is 108.4, so tick 1 lands on 216 and tick 2 on 324.8, drawn
        // at 325.
        EXPECT_EQ(at, c.at) << c.maxTime;
        EXPECT_EQ(labels(ticks), c.labels) << c.maxTime;
        // 3/5 of the width spans the largest time. For the second case that is 3 * 542 / (5 * 4) =
        // 81.3 pixels per second.
        EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].timeScale, static_cast<float>(3.0 * 542 / (5.0 * c.maxTime)));
    }
}

// The largest value picks the step, and round(maxValue / step - 0.5) ticks are drawn. For 1000000
// with step 100000 that is round(9.5) = 10 labels.
TEST(GraphSceneTest, ValueStepAndDecimalsFollowTheLargestValue)
{
    // Each case gives a largest value, the valueStep expected in the stored state, and the value
    // tick labels.
    struct Case {
        float maxValue;
        float step;
        Labels labels; // empty: no value tick
    };
    const Case cases[] = {
        {0.05F, 0.01F, {"0.01", "0.02", "0.03", "0.04", "0.05"}},
        {0.0005F, 1.0F, {}}, // in no band: step 1, round(0.0005 - 0.5) = 0 ticks
        {1000000.0F,
         100000.0F,
         {"100000", "200000", "300000", "400000", "500000", "600000", "700000", "800000", "900000", "100000"}},
        {30.0F, 10.0F, {"10", "20"}}, // round(2.5) = 2
    };
    for (const Case& c : cases) {
        // The largest value is c.maxValue at time 1. The other point is at value 0, so no negative
        // value moves the time axis.
        Lab lab = labWith(GraphPosition, {{0, 0}, {c.maxValue, 1}});
        const GraphPicture picture = draw(lab, GraphPosition);
        EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].valueStep, c.step) << c.maxValue;
        EXPECT_EQ(labels(valueTicks(picture.scene, kX0)), c.labels) << c.maxValue;
    }
}

// applyStepTable changes tick in place only when x falls in one of its bands. Outside every band,
// such as -3 or 1000001, the TickStep passed in comes back untouched.
TEST(GraphSceneTest, StepTableBandsAndTheDecimalsTheyLeave)
{
    struct Case {
        double x;
        // The step and decimals passed in, so each case shows which of them the table overwrites.
        TickStep before;
        float step;
        int decimals;
    };
    // 0.001 lies outside a band while 0.0011 is inside, and 1000000 is inside while 1000001 is
    // not. Bands that give 0.001 or 0.1 also set 3 or 1 decimals. 50 gets step 10 but keeps the 2
    // decimals it came with.
    const Case cases[] = {
        {0.001, {1.0F, 0}, 1.0F, 0},   {0.0011, {1.0F, 0}, 0.001F, 3}, {0.01, {1.0F, 0}, 0.001F, 3},
        {1.0, {1.0F, 0}, 0.1F, 1},     {5.0, {0.1F, 1}, 0.1F, 1},      {50.0, {0.01F, 2}, 10.0F, 2},
        {1000000.0, {1.0F, 0}, 100000.0F, 0}, {1000001.0, {1.0F, 0}, 1.0F, 0}, {-3.0, {1.0F, 0}, 1.0F, 0},
    };
    for (const Case& c : cases) {
        TickStep tick = c.before;
        applyStepTable(c.x, tick);
        EXPECT_FLOAT_EQ(tick.step, c.step) << c.x;
        EXPECT_EQ(tick.decimals, c.decimals) << c.x;
    }
}

TEST(GraphSceneTest, HugeValueMaximumKeepsStepOneWithoutAMarkPerUnit)
{
    // 2000000 is past the band that ends at 1000000, so the table leaves the step at 1.
    Lab lab = labWith(GraphPosition, {{0, 0}, {2000000.0F, 1}});
    const GraphPicture picture = draw(lab, GraphPosition);
    EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].valueStep, 1.0F);
    const auto ticks = valueTicks(picture.scene, kX0);
    ASSERT_FALSE(ticks.empty());
    // Two million marks would fall on the same few rows: one per row is drawn.
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        // Strictly rising marks: no two drawn value marks share a pixel row.
        EXPECT_LT(ticks[i].at, ticks[i - 1].at);
    }
    // 354 is the view height, which bounds how many distinct rows the marks can take.
    EXPECT_LE(ticks.size(), 354U);
}

TEST(GraphSceneTest, NegativeValuesMoveTheTimeAxisAndChooseTheStepFromTheMagnitude)
{
    // -50 .. 0.5: step 10 from |-50|, and round(0.5 / 10 - 0.5) = 0 value ticks.
    Lab mixed = labWith(GraphPosition, {{-50, 0}, {0.5F, 1}});
    GraphPicture picture = draw(mixed, GraphPosition);
    EXPECT_FLOAT_EQ(mixed.graphs[GraphPosition].valueStep, 10.0F);
    // The same offset of 106 holds for the all-negative data below, where label 0 falls on row
    // 176.
    EXPECT_EQ(mixed.graphs[GraphPosition].axisOffset, 106);
    EXPECT_TRUE(valueTicks(picture.scene, kX0).empty());

    // All negative: ticks from k0 = round(-20 / 10 + 0.5) = -2 to 2, one of them 0;
    // sy = 11 * 354 / (40 * 20) = 4.8675 per unit.
    Lab negative = labWith(GraphPosition, {{-20, 0}, {-5, 1}});
    // The picture is reused; the stored state of negative, not mixed, now holds the scale.
    picture = draw(negative, GraphPosition);
    const auto ticks = valueTicks(picture.scene, kX0);
    EXPECT_EQ(labels(ticks), (Labels{"-20", "-10", "0", "10", "20"}));
    std::vector<int> rows;
    for (const Tick& t : ticks) {
        rows.push_back(t.at);
    }
    // Each row is 176 minus the value times 4.8675, rounded. For example, 20 lands at 176 - 97.35
    // = 78.65, drawn on row 79, and -20 at 273.35, drawn on 273.
    EXPECT_EQ(rows, (std::vector<int>{273, 225, 176, 127, 79}));
}

TEST(GraphSceneTest, VelocityAxisSitsBetweenTheExtremes)
{
    // The velocity window's own size, 539 x 369; velocities -2 .. 6.
    Lab lab = labWith(GraphVelocity, {{-2, 0.5F}, {6, 1.5F}});
    const GraphPicture picture = draw(lab, GraphVelocity, {.width = 539, .height = 369});
    const GraphState& state = lab.graphs[GraphVelocity];
    // The positive share of the range sets the offset: 3/5 of the height times 6 / 8 is 3 * 369 /
    // 5 * 0.75 = 166.05, rounded to 166.
    EXPECT_EQ(state.axisOffset, static_cast<int>(std::nearbyint(3.0 * 369 * 6 / (5.0 * 8))));
    EXPECT_EQ(state.axisOffset, 166);
    // 11/20 of the height spans the whole range 6 - (-2) = 8, which gives about 25.37 pixels per
    // unit.
    EXPECT_FLOAT_EQ(state.valueScale, static_cast<float>(11.0 * 369 / (20.0 * 8)));
    const int axisY = 73 + 166;
    // 107 is the value axis column at width 539. Labels for positive values come first, then the
    // negative ones below the time axis.
    EXPECT_EQ(labels(valueTicks(picture.scene, 107)), (Labels{"1", "2", "3", "4", "5", "6", "-1", "-2"}));
    // The arrow of the value axis points above the axis.
    const auto arrows = shapes<Polygon>(picture.scene);
    // Two arrow polygons are drawn. The second belongs to the value axis, and its first point lies
    // 4 pixels above row 73, the top of the axis.
    ASSERT_EQ(arrows.size(), 2U);
    EXPECT_EQ(arrows[1].first.points.front(), (Point{107, 73 - 4}));
    // timeTicks is asked at the moved axis row, so the ticks follow the axis. The largest time of
    // 1.5 leaves room for a single tick.
    EXPECT_EQ(timeTicks(picture.scene, axisY).size(), 1U);
}

TEST(GraphSceneTest, AllNegativeVelocitiesKeepTheTimeAxisOnTheValueAxis)
{
    // The range runs from -6 up to 0. The offset is 0, so the time axis sits at the top, and 11/20
    // of the height spans 6 units.
    Lab lab = labWith(GraphVelocity, {{-6, 0.5F}, {-2, 1.5F}});
    draw(lab, GraphVelocity);
    EXPECT_EQ(lab.graphs[GraphVelocity].axisOffset, 0);
    EXPECT_FLOAT_EQ(lab.graphs[GraphVelocity].valueScale, static_cast<float>(11.0 * 354 / (20.0 * 6)));
}

TEST(GraphSceneTest, UniformLawCurveSpansAsManyTimeUnitsAsPositions)
{
    std::vector<Pt> points;
    for (int i = 0; i < 8; ++i) {
        // Position 1 + 4i at time 2i for i from 0 to 7, which gives eight positions and a largest
        // time of 14.
        points.push_back({static_cast<float>(1 + 4 * i), static_cast<float>(2 * i)});
    }
    Lab lab = labWith(GraphPosition, points);
    MotionRecord& m = lab.motion;
    m.conclusionsReady = true;
    // With motionKind 1 the curve follows lawS0 + lawV0·t, here 1 + 2t, as the end point check
    // shows.
    m.motionKind = 1;
    m.lawS0 = 1.0F;
    m.lawV0 = 2.0F;
    m.lawA = 0.0F;
    const GraphPicture picture = draw(lab, GraphPosition);
    const double sx = lab.graphs[GraphPosition].timeScale; // 3 * 542 / (5 * 14)
    const double sy = lab.graphs[GraphPosition].valueScale;
    const auto working = strokes(picture.scene, colors::yellow, Target::Working);
    // The print copy draws in white what the working image draws in yellow.
    const auto print = strokes(picture.scene, colors::white, Target::Print);
    ASSERT_EQ(working.size(), 1U);
    ASSERT_FALSE(print.empty());
    // The print copy ends with the very polyline the working image shows.
    EXPECT_EQ(print.back(), working.front());
    const auto& curve = working.front();
    const int last = static_cast<int>(std::nearbyint(8 * sx));
    // The curve spans 8 time units, one per position. At 3 * 542 / 70 = 23.23 pixels per unit that
    // is 185.8, drawn as 186.
    EXPECT_EQ(last, 186);
    EXPECT_EQ(curve.front(), (Point{kX0, static_cast<int>(std::nearbyint(kY0 - 1.0 * sy))}));
    // The last sample's time is read back from its rounded column, so the end value uses 186 / sx
    // rather than exactly 8.
    const double tau = last / sx;
    EXPECT_EQ(curve.back(), (Point{kX0 + last, static_cast<int>(std::nearbyint(kY0 - (1.0 + 2.0 * tau) * sy))}));
}

TEST(GraphSceneTest, VariedAndAcceleratedLawCurves)
{
    Lab lab = labWith(GraphVelocity, {{1, 1}, {3, 2}, {2, 3}});
    lab.motion.conclusionsReady = true;
    lab.motion.motionKind = 0;
    GraphPicture picture = draw(lab, GraphVelocity);
    const double sx = lab.graphs[GraphVelocity].timeScale;
    const double sy = lab.graphs[GraphVelocity].valueScale;
    const int axisY = lab.graphs[GraphVelocity].topMargin + lab.graphs[GraphVelocity].axisOffset;
    // at takes time first, so the row {3, 2} (value 3 at time 2) becomes at(2, 3). The expected
    // polyline therefore runs in time order.
    auto at = [&](double t, double v) {
        return Point{static_cast<int>(std::nearbyint(t * sx + kX0)), static_cast<int>(std::nearbyint(axisY - v * sy))};
    };
    // Time-law and simulation points are joined too, in yellow: they come from a manual motion here.
    EXPECT_EQ(strokes(picture.scene, colors::yellow, Target::Working),
              (std::vector<std::vector<Point>>{{at(1, 1), at(2, 3), at(3, 2)}}));

    Lab accelerated = labWith(GraphAcceleration, {{2, 1}, {2, 2}});
    accelerated.motion.conclusionsReady = true;
    accelerated.motion.motionKind = 2;
    // motionKind 2 with lawA 2 draws a level line at acceleration 2 from time 0 to the largest
    // time, 2.
    accelerated.motion.lawA = 2.0F;
    picture = draw(accelerated, GraphAcceleration);
    const GraphState& a = accelerated.graphs[GraphAcceleration];
    const int y = static_cast<int>(std::nearbyint(a.topMargin + a.axisOffset - 2.0 * a.valueScale));
    EXPECT_EQ(strokes(picture.scene, colors::yellow, Target::Working),
              (std::vector<std::vector<Point>>{{{kX0, y}, {kX0 + static_cast<int>(std::nearbyint(2 * a.timeScale)), y}}}));
}

TEST(GraphSceneTest, ManualLineRiseAndItsBoxes)
{
    struct Case {
        GraphKind kind;
        int rise; // for rotazione 30
    };
    // Position: round(30 * (13 * 542 / 20) / 200) = round(52.845); others: round(30 * 352 / 100).
    for (const Case& c : {Case{GraphPosition, 53}, Case{GraphVelocity, 106}, Case{GraphAcceleration, 106}}) {
        Lab lab = labWith(c.kind, {{1, 1}, {2, 2}});
        // The manual line starts shift pixels above the time axis at the value axis. It climbs by
        // the rise across the 352-pixel time axis.
        const GraphPicture picture = draw(lab, c.kind, {.manual = true, .shift = 10, .rotation = 30});
        const GraphState& s = lab.graphs[c.kind];
        const int axisY = s.topMargin + s.axisOffset;
        EXPECT_EQ(strokes(picture.scene, colors::white, Target::Working),
                  (std::vector<std::vector<Point>>{{{kX0, axisY - 10}, {kX0 + 352, axisY - 10 - c.rise}}}))
            << c.kind;
        // The intercept box turns the 10-pixel shift back into value units through valueScale. The
        // box prefix depends on the graph kind.
        const std::string intercept = formatNumber(10.0 / s.valueScale);
        EXPECT_EQ(picture.manualIntercept, std::string(c.kind == GraphPosition   ? "s0 = "
                                                       : c.kind == GraphVelocity ? "v0 = "
                                                                                 : "a = ") +
                                               intercept);
    }
    Lab lab = labWith(GraphPosition, {{1, 1}, {2, 2}});
    // Zero shift and zero rotation put the line on the time axis itself, and both boxes read 0.00.
    const GraphPicture flat = draw(lab, GraphPosition, {.manual = true, .shift = 0, .rotation = 0});
    EXPECT_EQ(flat.manualIntercept, "s0 = 0.00");
    EXPECT_EQ(flat.manualSlope, "v0 = 0.00");
    EXPECT_EQ(strokes(flat.scene, colors::white, Target::Working),
              (std::vector<std::vector<Point>>{{{kX0, kY0}, {kX0 + 352, kY0}}}));
}

TEST(GraphSceneTest, FittedCurvesOnTheWorkingImageOnly)
{
    Lab lab = labWith(GraphPosition, {{0, 0}, {1, 1}, {4, 2}, {9, 3}});
    // The parabola fit is t² and the line fit is -1 + 3t. The leading three numbers are the
    // coefficients of 1, t and t².
    lab.motion.positionParabolaFit = {0.0F, 0.0F, 1.0F, 100.0F};
    lab.motion.positionLineFit = {-1.0F, 3.0F, 0.0F, 90.0F};
    const GraphPicture picture = draw(lab, GraphPosition, {.parabola = true, .line = true});
    const double sx = lab.graphs[GraphPosition].timeScale;
    const double sy = lab.graphs[GraphPosition].valueScale;
    const auto parabola = strokes(picture.scene, kParabolaGreen, Target::Working);
    ASSERT_EQ(parabola.size(), 1U);
    // Sampled every 8 pixels for h = 0 .. 13 * 542 div 160 = 44.
    EXPECT_EQ(parabola[0].back().x, kX0 + 8 * 44);
    // The last sample column, 8 * 44 = 352, is read back as time through sx.
    const double tau = 8 * 44 / sx;
    EXPECT_EQ(parabola[0].back().y, static_cast<int>(kY0 - std::nearbyint(tau * tau * sy)));
    EXPECT_EQ(parabola[0][5].x - parabola[0][4].x, 8);
    const auto line = strokes(picture.scene, colors::aqua, Target::Working);
    // The line runs across the 352-pixel time axis. At its end t = 352 / sx, and the value is 3t -
    // 1.
    const int end = static_cast<int>(kY0 - std::nearbyint((352 * 3.0 / sx - 1.0) * sy));
    EXPECT_EQ(line, (std::vector<std::vector<Point>>{{{kX0, kY0 - static_cast<int>(std::nearbyint(-sy))}, {kX0 + 352, end}}}));
    for (const Primitive& p : picture.scene.primitives) {
        // Neither fitted curve is ever drawn on the print copy.
        EXPECT_FALSE(p.style.target == Target::Print && (p.style.pen == kParabolaGreen || p.style.pen == colors::aqua));
    }

    // With fitFailed set, both requested curves are left out and the picture flags each failure
    // instead.
    lab.motion.fitFailed = true;
    const GraphPicture failed = draw(lab, GraphPosition, {.parabola = true, .line = true});
    EXPECT_TRUE(failed.parabolaFailed);
    EXPECT_TRUE(failed.lineFailed);
    EXPECT_TRUE(strokes(failed.scene, kParabolaGreen, Target::Working).empty());
    EXPECT_TRUE(strokes(failed.scene, colors::aqua, Target::Working).empty());
}

TEST(GraphSceneTest, PointsByTheirSource)
{
    // Points with errors in both directions, drawn by their source.
    struct Case {
        const char* name;
        bool timeLaw;
        bool simulation;
        GraphKind kind;
        bool working[2]; // ellipse, rectangle on the working image
        // The same ellipse and rectangle checks, made on the print copy in white.
        bool print[2];
        // Whether the picture allows fitting for points from this source.
        bool enabled;
    };
    // Manual points get rectangles on both images, and time-law points get ellipses and no
    // fitting. Simulated positions get an ellipse on the working image but a rectangle on the
    // print copy. Simulated velocities get ellipses on both.
    const Case cases[] = {
        {"manual", false, false, GraphPosition, {false, true}, {false, true}, true},
        {"time law", true, false, GraphPosition, {true, false}, {true, false}, false},
        {"simulation", false, true, GraphPosition, {true, false}, {false, true}, true},
        {"simulation v-t", false, true, GraphVelocity, {true, false}, {true, false}, false},
        {"time law a-t", true, false, GraphAcceleration, {true, false}, {true, false}, false},
    };
    for (const Case& c : cases) {
        Lab lab = labWith(c.kind, {{2, 1, 0.5F, 0.2F}, {4, 2, 0.5F, 0.2F}});
        lab.motion.sourceTimeLaw = c.timeLaw;
        lab.motion.sourceSimulation = c.simulation;
        // Both counts equal the typed row count, so whichever source is chosen yields both points.
        lab.motion.lawRowCount = lab.motion.rowCount;
        lab.motion.simulationRowCount = lab.motion.rowCount;
        const GraphPicture picture = draw(lab, c.kind);
        EXPECT_EQ(picture.fittingEnabled, c.enabled) << c.name;
        // Reports whether any shape of the given type was drawn on the given target with the given
        // pen.
        auto has = [&](auto shape, Target target, Color pen) {
            for (const auto& [s, style] : shapes<decltype(shape)>(picture.scene)) {
                if (style.target == target && style.pen == pen) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_EQ(has(Ellipse{}, Target::Working, colors::yellow), c.working[0]) << c.name;
        EXPECT_EQ(has(Rectangle{}, Target::Working, colors::yellow), c.working[1]) << c.name;
        EXPECT_EQ(has(Ellipse{}, Target::Print, colors::white), c.print[0]) << c.name;
        EXPECT_EQ(has(Rectangle{}, Target::Print, colors::white), c.print[1]) << c.name;
    }
}

TEST(GraphSceneTest, ErrorBoxesAndFlatBoxes)
{
    // sx = 3 * 542 / (5 * 4) and sy = 11 * 354 / (20 * 9): box corners by rounding.
    Lab lab = labWith(GraphPosition, {{5, 2, 1, 0.5F}, {8, 3, 0, 0.2F}, {9, 4, 0, 0}});
    const GraphPicture picture = draw(lab, GraphPosition);
    const double sx = lab.graphs[GraphPosition].timeScale;
    const double sy = lab.graphs[GraphPosition].valueScale;
    auto px = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    const auto boxes = shapes<Rectangle>(picture.scene);
    ASSERT_EQ(boxes.size(), 2U); // working and print copy of the first point only
    // topLeft takes the smaller time, 2 - 0.5, and the smaller value, 5 - 1, which lies lower in
    // pixels.
    EXPECT_EQ(boxes[0].first.topLeft, (Point{px(1.5 * sx + kX0), px(kY0 - 4 * sy)}));
    EXPECT_EQ(boxes[0].first.bottomRight, (Point{px(2.5 * sx + kX0), px(kY0 - 6 * sy)}));
    // The working box is filled yellow; the print copy has a white outline over black.
    EXPECT_TRUE(boxes[0].second.brushSolid);
    EXPECT_EQ(boxes[0].second.brush, colors::yellow);
    EXPECT_EQ(boxes[1].second.pen, colors::white);
    EXPECT_EQ(boxes[1].second.brush, colors::black);
    // No value error: a horizontal line at the height of the value.
    const auto lines = strokes(picture.scene, colors::yellow, Target::Working);
    // The second point, value 8 at time 3 with time error 0.2, gives a line from time 2.8 to 3.2.
    EXPECT_EQ(lines, (std::vector<std::vector<Point>>{{{px(2.8 * sx + kX0), px(kY0 - 8 * sy)},
                                                       {px(3.2 * sx + kX0), px(kY0 - 8 * sy)}}}));
    // No error at all: a single pixel.
    const auto pixels = shapes<Pixel>(picture.scene);
    // One pixel on each image for the third point, value 9 at time 4: first yellow, then white.
    ASSERT_EQ(pixels.size(), 2U);
    EXPECT_EQ(pixels[0].first.at, (Point{px(4 * sx + kX0), px(kY0 - 9 * sy)}));
    EXPECT_EQ(pixels[0].first.color, colors::yellow);
    EXPECT_EQ(pixels[1].first.color, colors::white);
}

// In the memory pass, working-image text turns grey and boxes are filled aqua. The print copy
// keeps white.
TEST(GraphSceneTest, MemoryPassDrawsGreyLabelsAndAquaPoints)
{
    Lab lab = labWith(GraphPosition, {{5, 2, 1, 0.5F}});
    lab.graphs[GraphPosition].memoryPass = true;
    const GraphPicture picture = draw(lab, GraphPosition);
    for (const auto& [text, style] : shapes<Text>(picture.scene)) {
        EXPECT_EQ(style.pen, style.target == Target::Print ? colors::white : colors::gray) << text.text;
    }
    const auto boxes = shapes<Rectangle>(picture.scene);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].second.brush, colors::aqua);
    EXPECT_EQ(boxes[1].second.pen, colors::white);
}

TEST(GraphSceneTest, AccelerationGraphTicksAndPoints)
{
    Lab lab = labWith(GraphAcceleration, {{-1.5F, 1, 0.5F, 0.1F}, {1, 2, 0.5F, 0.1F}});
    GraphPicture picture = draw(lab, GraphAcceleration);
    // M = |-1.5| + 0.5 = 2: ticks -2 .. 2 around the middle axis.
    EXPECT_EQ(labels(valueTicks(picture.scene, kX0)), (Labels{"-2", "-1", "0", "1", "2"}));
    // The acceleration graph puts its time axis 106 pixels down, as for mixed-sign positions.
    EXPECT_EQ(lab.graphs[GraphAcceleration].axisOffset, 106);
    EXPECT_FALSE(shapes<Rectangle>(picture.scene).empty());

    // With accelerationsNonZero false no point box is drawn, but the value axis keeps its ticks.
    lab.motion.accelerationsNonZero = false;
    picture = draw(lab, GraphAcceleration);
    EXPECT_TRUE(shapes<Rectangle>(picture.scene).empty());
    EXPECT_FALSE(valueTicks(picture.scene, kX0).empty());
}

TEST(GraphSceneTest, ScalePolicyUsesTheStoredExtremesOnlyWhenAGraphIsStored)
{
    Lab lab = labWith(GraphPosition, {{5, 1}, {20, 2}});
    lab.scalePolicy = 1;
    // scalePolicy 1 uses stored extremes only once storeExtremes has kept some. Until then the
    // data's largest value, 20, is used.
    draw(lab, GraphPosition);
    EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].maxValue, 20.0F);

    GraphState& state = lab.graphs[GraphPosition];
    state.maxValue = 200.0F;
    state.minValue = -50.0F;
    state.maxTime = 8.0F;
    storeExtremes(state, GraphPosition);
    draw(lab, GraphPosition);
    EXPECT_FLOAT_EQ(state.maxValue, 200.0F);
    EXPECT_FLOAT_EQ(state.valueStep, 10.0F); // 100 from 200, then 10 from |-50|
    // The stored largest time of 8 gives 3 * 542 / 40 = 40.65 pixels per second.
    EXPECT_FLOAT_EQ(state.timeScale, static_cast<float>(3.0 * 542 / 40.0));

    lab.scalePolicy = 0;
    // Policy 0 goes back to the data even though extremes are stored.
    draw(lab, GraphPosition);
    EXPECT_FLOAT_EQ(state.maxValue, 20.0F);

    // The acceleration graph keeps only its largest magnitude and time.
    GraphState& a = lab.graphs[GraphAcceleration];
    a.maxValue = 3.0F;
    a.maxTime = 4.0F;
    a.storedMinValue = 7.0F;
    // For the acceleration graph storeExtremes copies the largest value but leaves storedMinValue
    // at 7.
    storeExtremes(a, GraphAcceleration);
    EXPECT_FLOAT_EQ(a.storedMaxValue, 3.0F);
    EXPECT_FLOAT_EQ(a.storedMinValue, 7.0F);
}

TEST(GraphSceneTest, LineFitBoxesShowTwiceTheSquareCoefficient)
{
    Lab lab;
    MotionRecord& m = lab.motion;
    m.rowCount = 4;
    for (int i = 1; i <= 4; ++i) {
        // Positions 3t are typed at times 1 to 4, a straight line through the origin. The line
        // boxes read v0 = 3, s0 = 0 and a0 = 0.
        m.setCell(C::position, i, formatNumber(3.0 * i), static_cast<float>(3 * i));
        m.setCell(C::time, i, formatNumber(i), static_cast<float>(i));
    }
    // acceptTypedMotion runs on the typed cells before any fit box text is read.
    acceptTypedMotion(m);
    const auto line = fitBoxTexts(m, GraphPosition, false);
    EXPECT_EQ(line[0], "a0 = 0.00");
    EXPECT_EQ(line[1], "v0 = 3.00");
    EXPECT_EQ(line[2], "s0 = 0.00");
    EXPECT_EQ(line[3], "indice = 100.00");
    EXPECT_EQ(fitBoxTexts(m, GraphVelocity, false)[0], "a'0 = 0.00");
    EXPECT_EQ(fitBoxTexts(m, GraphAcceleration, false)[0], "a\"0 = 0.00");
    // With the parabola flag, the first box shows the motion's own fitText entry for the row
    // FitRowTwiceC2.
    EXPECT_EQ(fitBoxTexts(m, GraphPosition, true)[0], "a0 = " + m.fitText[FitRowTwiceC2][FitParabola]);
}

} // namespace
} // namespace quivela::graphs
