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

// Scales the data leave undefined are drawn as if their extent were one unit.
TEST(GraphSceneTest, UndefinedScalesStillPlaceWhatTheyCan)
{
    struct Case {
        const char* name;
        GraphKind kind;
        std::vector<Pt> points;
        Point firstPixel; // where the first point lands
        double timeScale;
        double valueScale;
    };
    const Case cases[] = {
        // Largest time 0: one second spans 3/5 of the width, the points lie on the value axis.
        {"largest time 0", GraphPosition, {{1, 0}, {2, 0}}, {kX0, kY0 - static_cast<int>(std::nearbyint(1 * 11 * 354 / 40.0))},
         3 * 542 / 5.0, 11 * 354 / 40.0},
        // Largest value exactly 0 and nothing negative: one unit spans 11/20 of the height.
        {"largest value 0", GraphPosition, {{0, 1}, {0, 2}}, {kX0 + 163, kY0}, 3 * 542 / 10.0, 11 * 354 / 20.0},
        {"largest velocity 0", GraphVelocity, {{0, 1}, {0, 2}}, {kX0 + 163, kY0}, 3 * 542 / 10.0, 11 * 354 / 20.0},
        // No earlier repaint whose scale could be kept: one unit spans 11/40 of the height.
        {"largest acceleration 0", GraphAcceleration, {{0, 1}, {0, 2}}, {kX0 + 163, 70 + 106}, 3 * 542 / 10.0,
         11 * 354 / 40.0},
    };
    for (const Case& c : cases) {
        Lab lab = labWith(c.kind, c.points);
        lab.motion.conclusionsReady = true;
        lab.motion.motionKind = 2;
        lab.motion.lawA = 1.0F;
        const GraphPicture picture = draw(lab, c.kind, {.parabola = true, .line = true, .manual = true, .shift = 5});
        const GraphState& s = lab.graphs[c.kind];
        EXPECT_FLOAT_EQ(s.timeScale, static_cast<float>(c.timeScale)) << c.name;
        EXPECT_FLOAT_EQ(s.valueScale, static_cast<float>(c.valueScale)) << c.name;
        const auto pixels = shapes<Pixel>(picture.scene);
        ASSERT_FALSE(pixels.empty()) << c.name;
        EXPECT_EQ(pixels[0].first.at, c.firstPixel) << c.name;
        for (const std::string& box : {picture.manualIntercept, picture.manualSlope}) {
            EXPECT_EQ(box.find("nan"), std::string::npos) << c.name << box;
            EXPECT_EQ(box.find("inf"), std::string::npos) << c.name << box;
        }
        EXPECT_FALSE(strokes(picture.scene, colors::aqua, Target::Working).empty()) << c.name;
    }
}

TEST(GraphSceneTest, FarAwayCoordinatesAreClampedBeforePixelArithmetic)
{
    const float huge = 3.0e38F;
    Lab lab = labWith(GraphPosition, {{huge, 0.001F, huge, 0}, {-huge, 5, huge, 0}, {1, 1e-30F}});
    lab.motion.positionLineFit = {huge, huge, 0, 0};
    lab.motion.positionParabolaFit = {-huge, huge, huge, 0};
    lab.motion.conclusionsReady = true;
    lab.motion.motionKind = 0;
    for (const GraphView& view : {GraphView{.parabola = true, .line = true, .manual = true, .shift = 212, .rotation = 89},
                                  GraphView{.width = 32767, .height = 32767, .line = true, .manual = true,
                                            .shift = -19660, .rotation = -89}}) {
        const GraphPicture picture = draw(lab, GraphPosition, view);
        // At most a value mark (and its label) per pixel row, however huge the values.
        EXPECT_LT(picture.scene.primitives.size(), 5000U + 2U * static_cast<unsigned>(view.height));
        for (const Primitive& p : picture.scene.primitives) {
            for (const Point& point : pointsOf(p.shape)) {
                EXPECT_LE(std::abs(point.x), 1048576);
                EXPECT_LE(std::abs(point.y), 1048576);
            }
        }
    }
}

// A value and its error may each fit a float while their sum does not: the
// extremes, scales and offsets stay finite, and the axes and the points are drawn.
TEST(GraphSceneTest, ExtremesThatOverflowAFloatStayFinite)
{
    const float huge = 3.0e38F;
    struct Case {
        const char* name;
        GraphKind kind;
        std::vector<Pt> points;
    };
    const Case cases[] = {
        {"velocities 3e38 +- 3e38", GraphVelocity, {{huge, 1, huge, 0}, {-huge, 2, 1, 0}, {1, 3, 0, 0}}},
        {"positions 3e38 +- 3e38", GraphPosition, {{huge, 1, huge, 0}, {-huge, 2, 1, 0}, {1, 3, 0, 0}}},
        {"accelerations 3e38 +- 3e38", GraphAcceleration, {{-huge, 1, huge, 0}, {huge, 2, 1, 0}}},
        {"times 3e38 +- 3e38", GraphVelocity, {{1, huge, 0, huge}, {-2, huge, 0, huge}}},
    };
    for (const Case& c : cases) {
        Lab lab = labWith(c.kind, c.points);
        const GraphPicture picture = draw(lab, c.kind);
        const GraphState& s = lab.graphs[c.kind];
        for (float value : {s.maxValue, s.minValue, s.maxTime, s.timeScale, s.valueScale, s.timeStep, s.valueStep}) {
            EXPECT_TRUE(std::isfinite(value)) << c.name;
        }
        EXPECT_GE(s.axisOffset, 0) << c.name;
        EXPECT_LE(s.axisOffset, 354) << c.name;
        const int axisY = s.topMargin + s.axisOffset;
        bool timeAxis = false;
        for (const auto& [line, style] : shapes<Line>(picture.scene)) {
            timeAxis = timeAxis || (line.from == Point{s.originX, axisY} &&
                                    line.to == Point{s.originX + s.axisLength, axisY});
        }
        EXPECT_TRUE(timeAxis) << c.name;
        EXPECT_FALSE(strokes(picture.scene, colors::yellow, Target::Working).empty() &&
                     shapes<Rectangle>(picture.scene).empty())
            << c.name << ": no point drawn";
    }
}

TEST(GraphSceneTest, UnconfirmedMotionIsRefusedAndTheSourcesRowsAreDrawn)
{
    Lab lab = labWith(GraphPosition, {{1, 1}, {2, 2}, {3, 3}});
    lab.motion.dataConfirmed = false;
    const GraphPicture refused = draw(lab, GraphPosition);
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(refused.scene.primitives.empty());

    lab.motion.dataConfirmed = true;
    lab.motion.sourceFile = true;
    lab.motion.fileRowCount = 1; // a single point sets every extreme
    const GraphPicture one = draw(lab, GraphPosition, {.height = 300});
    EXPECT_EQ(lab.motion.rowCount, 3) << "drawing leaves the typed count alone";
    EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].maxValue, 1.0F);
    EXPECT_FLOAT_EQ(lab.graphs[GraphPosition].maxTime, 1.0F);
    EXPECT_EQ(one.shiftLimit, 180);
}

TEST(GraphSceneTest, PointsOutsideTheBandGetARingOnTheWorkingImage)
{
    Lab lab = labWith(GraphPosition, {{10, 1}, {20, 2}, {30, 3}});
    const GraphPicture plain = draw(lab, GraphPosition);
    lab.motion.positionExceptionRows = {2, 7}; // row 7 has no point: ignored
    lab.motion.velocityExceptionRows = {1};    // not on this graph
    const GraphPicture marked = draw(lab, GraphPosition);

    // The same drawing, with one ring added at the end.
    const auto& before = plain.scene.primitives;
    const auto& after = marked.scene.primitives;
    ASSERT_EQ(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].shape.index(), before[i].shape.index()) << i;
        EXPECT_EQ(after[i].style, before[i].style) << i;
    }
    const auto* ring = std::get_if<Ellipse>(&after.back().shape);
    ASSERT_NE(ring, nullptr);
    const GraphState& g = lab.graphs[GraphPosition];
    const double sx = g.timeScale;
    const double sy = g.valueScale;
    const int x = static_cast<int>(std::nearbyint(2 * sx + g.originX));
    const int y = static_cast<int>(std::nearbyint(g.topMargin + g.axisOffset - 20 * sy));
    EXPECT_EQ(ring->topLeft, (Point{x - kExceptionMarkRadius, y - kExceptionMarkRadius}));
    EXPECT_EQ(ring->bottomRight, (Point{x + kExceptionMarkRadius + 1, y + kExceptionMarkRadius + 1}));
    const Style& style = after.back().style;
    EXPECT_EQ(style.pen, kExceptionMark);
    EXPECT_FALSE(style.brushSolid);
    EXPECT_EQ(style.target, Target::Working) << "the print copy stays as it was";

    // The velocity graph rings its own rows; the acceleration graph and the
    // picture the memory keeps ring none.
    Lab velocities = labWith(GraphVelocity, {{1, 0.5F}, {3, 1.5F}, {5, 2.5F}});
    velocities.motion.velocityExceptionRows = {3};
    EXPECT_EQ(shapes<Ellipse>(draw(velocities, GraphVelocity).scene).size(), 1U);
    velocities.graphs[GraphVelocity].memoryPass = true;
    EXPECT_TRUE(shapes<Ellipse>(draw(velocities, GraphVelocity).scene).empty());
    Lab accelerations = labWith(GraphAcceleration, {{2, 1}, {2, 2}});
    accelerations.motion.positionExceptionRows = {1};
    accelerations.motion.velocityExceptionRows = {1};
    EXPECT_TRUE(shapes<Ellipse>(draw(accelerations, GraphAcceleration).scene).empty());
}

TEST(GraphSceneTest, WorstLinesAreDashedAcrossTheTimeAxisWithTheirLaws)
{
    // Bare time, ±0.5 in value: the steepest line runs from (0, -0.5) to
    // (2, 2.5), the shallowest from (0, 0.5) to (2, 1.5).
    Lab lab = labWith(GraphPosition, {{0, 0, 0.5F}, {1, 1, 0.5F}, {2, 2, 0.5F}});
    lab.language = English;
    EXPECT_TRUE(strokes(draw(lab, GraphPosition).scene, kWorstLineColor, Target::Working).empty());
    const GraphPicture picture = draw(lab, GraphPosition, {.worstLines = true});
    const double sx = lab.graphs[GraphPosition].timeScale;
    const double sy = lab.graphs[GraphPosition].valueScale;
    const auto y = [&](double c0, double c1) { return static_cast<int>(kY0 - std::nearbyint((352 * c1 / sx + c0) * sy)); };
    const auto lines = strokes(picture.scene, kWorstLineColor, Target::Working);
    EXPECT_EQ(lines, (std::vector<std::vector<Point>>{{{kX0, y(-0.5, 0)}, {kX0 + 352, y(-0.5, 1.5)}},
                                                      {{kX0, y(0.5, 0)}, {kX0 + 352, y(0.5, 0.5)}}}));
    const Labels expected{"steepest line: s = -0.5 + 1.5·t", "shallowest line: s = 0.5 + 0.5·t"};
    EXPECT_EQ(picture.worstLineTexts, expected);
    std::vector<Point> corners;
    for (const Primitive& p : picture.scene.primitives) {
        if (p.style.pen == kWorstLineColor) {
            EXPECT_EQ(p.style.target, Target::Working);
            EXPECT_EQ(p.style.dashed, !std::holds_alternative<Text>(p.shape));
        }
        if (const Text* t = std::get_if<Text>(&p.shape); t != nullptr && p.style.pen == kWorstLineColor) {
            corners.push_back(t->at);
        }
    }
    // Over the right end of the time axis, one under the other, below the window's tool bar.
    const auto width = [](const std::string& s) { return 6 * static_cast<int>(charCount(s)); };
    EXPECT_EQ(corners, (std::vector<Point>{{kX0 + 352 - width(expected[0]), 30}, {kX0 + 352 - width(expected[1]), 43}}));

    // A box off the line: no line, and the label says so; none on the
    // acceleration graph or the picture the memory keeps.
    Lab bent = labWith(GraphVelocity, {{0, 0, 0.1F}, {5, 1, 0.1F}, {0, 2, 0.1F}});
    bent.language = Italian;
    const GraphPicture none = draw(bent, GraphVelocity, {.worstLines = true});
    EXPECT_TRUE(strokes(none.scene, kWorstLineColor, Target::Working).empty());
    EXPECT_EQ(none.worstLineTexts, Labels{"nessuna retta passa per tutti i rettangoli d'errore"});
    bent.graphs[GraphVelocity].memoryPass = true;
    EXPECT_TRUE(draw(bent, GraphVelocity, {.worstLines = true}).worstLineTexts.empty());
    Lab accelerations = labWith(GraphAcceleration, {{2, 1, 0.5F}, {2, 2, 0.5F}});
    EXPECT_TRUE(draw(accelerations, GraphAcceleration, {.worstLines = true}).worstLineTexts.empty());
}

} // namespace
} // namespace quivela::graphs
