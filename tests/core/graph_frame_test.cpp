/*
 * Checks that graphFrame and drawGraph compute a frame and a picture without changing the Lab, and
 * that buildGraph stores keptState of its frame and draws what drawGraph draws for that frame.
 * Each test starts from confirmedLab and asks for a frame at a given width and height from the
 * graph's stored state. It then compares frames, kept states or primitive lists. A refused frame
 * and a frame with all accelerations at zero both take values from the earlier state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphs/graph_frame.h"
#include "graphs/graph_scene.h"
#include "support/motions.h"

namespace quivela::graphs {
namespace {

// Passed as the text measure to every drawGraph and buildGraph call in this file, so the pictures
// do not depend on a real font.
const FixedTextMeasure kMeasure(6, 13);

// The motion is test::squaresMotion(8). On the position graph at 542 by 354 it gives the largest
// value 49.5 and the largest time 7, as checked below.
Lab confirmedLab()
{
    Lab lab;
    lab.motion = test::squaresMotion(8);
    return lab;
}

TEST(GraphFrameTest, ComputingAndDrawingChangeNothing)
{
    const Lab lab = confirmedLab();
    // A copy taken before any frame or drawing exists, so the last checks can show that both left
    // the stored state as it was.
    const GraphState before = lab.graphs[GraphPosition];
    const GraphFrame first = graphFrame(lab.motion, GraphPosition, 542, 354, before, false);
    const GraphFrame again = graphFrame(lab.motion, GraphPosition, 542, 354, before, false);
    EXPECT_EQ(first, again);
    const GraphPicture one = drawGraph(lab, GraphPosition, first, {}, kMeasure);
    const GraphPicture two = drawGraph(lab, GraphPosition, first, {}, kMeasure);
    EXPECT_EQ(one.scene.primitives, two.scene.primitives);
    EXPECT_EQ(lab.graphs[GraphPosition], before) << "a picture drawn twice is the same picture";
    EXPECT_FLOAT_EQ(first.maxValue, 49.5F);
    EXPECT_FLOAT_EQ(first.maxTime, 7.0F);
}

TEST(GraphFrameTest, ABuildKeepsWhatItsFrameLeaves)
{
    Lab lab = confirmedLab();
    const GraphView view{.width = 400, .height = 300};
    const GraphFrame frame = graphFrame(lab.motion, GraphVelocity, 400, 300, lab.graphs[GraphVelocity], false);
    const GraphPicture built = buildGraph(lab, GraphVelocity, view, kMeasure);
    const GraphState& kept = lab.graphs[GraphVelocity];
    // The state the build leaves is what keptState makes from an empty state and the same frame.
    EXPECT_EQ(kept, keptState(GraphState{}, frame, GraphVelocity));
    EXPECT_FLOAT_EQ(kept.timeScale, static_cast<float>(frame.timeScale));
    // The time axis takes 13/20 of the width: 13 * 400 / 20 = 260 pixels.
    EXPECT_EQ(kept.axisLength, 13 * 400 / 20);
    EXPECT_EQ(built.scene.primitives, drawGraph(lab, GraphVelocity, frame, view, kMeasure).scene.primitives);
}

TEST(GraphFrameTest, ARefusedFrameKeepsOnlyItsLayout)
{
    Lab lab = confirmedLab();
    buildGraph(lab, GraphPosition, {}, kMeasure);
    const GraphState drawn = lab.graphs[GraphPosition];
    lab.motion.dataConfirmed = false;
    const GraphFrame refused = graphFrame(lab.motion, GraphPosition, 300, 200, drawn, false);
    EXPECT_TRUE(refused.refused);
    const GraphState kept = keptState(drawn, refused, GraphPosition);
    // Only the layout follows the new size, with originX 300 / 5 = 60. The largest value and the
    // value scale stay those of the earlier build.
    EXPECT_EQ(kept.originX, 300 / 5);
    EXPECT_EQ(kept.maxValue, drawn.maxValue);
    EXPECT_EQ(kept.valueScale, drawn.valueScale);
}

TEST(GraphFrameTest, NoAccelerationKeepsTheEarlierScaleAndStep)
{
    Lab lab = confirmedLab();
    GraphState previous;
    previous.valueScale = 12.5F;
    previous.valueStep = 0.5F;
    for (int row = 1; row <= 6; ++row) {
        lab.motion.value(MotionColumn::acceleration, row) = 0.0F;
        lab.motion.value(MotionColumn::accelerationError, row) = 0.0F;
    }
    // Rows 1 to 6 have zero acceleration and zero error, so the frame keeps previous's scale 12.5
    // and step 0.5.
    const GraphFrame frame = graphFrame(lab.motion, GraphAcceleration, 542, 354, previous, false);
    EXPECT_EQ(frame.valueScale, 12.5);
    EXPECT_EQ(frame.valueTick.step, 0.5F);
}

} // namespace
} // namespace quivela::graphs
