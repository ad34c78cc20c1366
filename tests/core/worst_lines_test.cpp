#include <gtest/gtest.h>

#include <vector>

#include "errors.h"
#include "motion/worst_lines.h"
#include "support/motions.h"

namespace quivela {
namespace {

struct Points {
    std::vector<float> x;
    std::vector<float> xError;
    std::vector<float> y;
    std::vector<float> yError;
    ErrorBoxes boxes() const { return {x, xError, y, yError}; }
};

void expectLine(const StraightLine& line, double c0, double c1, const char* which)
{
    EXPECT_NEAR(line.c0, c0, 1e-12) << which;
    EXPECT_NEAR(line.c1, c1, 1e-12) << which;
}

TEST(WorstLinesTest, ThroughVerticalErrorBars)
{
    // (0, 0), (1, 1), (2, 2) ± 0.5 in y: from the bottom of the first bar to
    // the top of the last (slope 1.5) and the other way (slope 0.5); both
    // pass the middle bar.
    const Points p{{0, 1, 2}, {0, 0, 0}, {0, 1, 2}, {0.5F, 0.5F, 0.5F}};
    const WorstLines lines = worstLines(p.boxes());
    ASSERT_EQ(lines.result, WorstLinesResult::found);
    expectLine(lines.steepest, -0.5, 1.5, "steepest");
    expectLine(lines.shallowest, 0.5, 0.5, "shallowest");
}

TEST(WorstLinesTest, ThroughBoxesUsesTheirCorners)
{
    // (1, 2) and (3, 6), ± 0.5 in x and ± 1 in y. Steepest: lower right of
    // the first box (1.5, 1) to upper left of the second (2.5, 7), slope 6.
    // Shallowest: upper left of the first (0.5, 3) to lower right of the
    // second (3.5, 5), slope 2/3.
    const Points p{{1, 3}, {0.5F, 0.5F}, {2, 6}, {1, 1}};
    const WorstLines lines = worstLines(p.boxes());
    ASSERT_EQ(lines.result, WorstLinesResult::found);
    expectLine(lines.steepest, -8.0, 6.0, "steepest");
    expectLine(lines.shallowest, 8.0 / 3.0, 2.0 / 3.0, "shallowest");
}

TEST(WorstLinesTest, FallingDataSteepestIsTheMostNegative)
{
    // (0, 4) and (2, 0) ± 1 in y: slopes from -3 to -1.
    const Points p{{0, 2}, {0, 0}, {4, 0}, {1, 1}};
    const WorstLines lines = worstLines(p.boxes());
    ASSERT_EQ(lines.result, WorstLinesResult::found);
    expectLine(lines.steepest, 5.0, -3.0, "steepest");
    expectLine(lines.shallowest, 3.0, -1.0, "shallowest");
}

TEST(WorstLinesTest, SlopesOfBothSigns)
{
    // A flat row (0, 5), (4, 5) ± 1: slopes from -0.5 to 0.5; the rising one
    // is taken as the steeper of two equal magnitudes.
    const Points p{{0, 4}, {0, 0}, {5, 5}, {1, 1}};
    const WorstLines lines = worstLines(p.boxes());
    ASSERT_EQ(lines.result, WorstLinesResult::found);
    expectLine(lines.steepest, 4.0, 0.5, "steepest");
    expectLine(lines.shallowest, 6.0, -0.5, "shallowest");
}

TEST(WorstLinesTest, OtherOutcomes)
{
    struct Case {
        const char* name;
        Points points;
        WorstLinesResult expected;
    };
    const std::vector<Case> cases{
        {"a bent row: no line passes", {{0, 1, 2}, {0, 0, 0}, {0, 1, 0}, {0.1F, 0.1F, 0.1F}},
         WorstLinesResult::noLine},
        {"boxes that only just miss one line", {{0, 1, 2}, {0, 0, 0}, {0, 1.2F, 2}, {0.1F, 0.09F, 0.1F}},
         WorstLinesResult::noLine},
        {"errors unknown, even on a straight row", {{0, 1, 2}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}},
         WorstLinesResult::unknownErrors},
        {"no point", {}, WorstLinesResult::unknownErrors},
        {"one box", {{1}, {0.1F}, {1}, {0.1F}}, WorstLinesResult::anySlope},
        {"time boxes sharing an instant", {{0, 1, 2}, {1.5F, 1.5F, 1.5F}, {0, 5, 1}, {0.1F, 0.1F, 0.1F}},
         WorstLinesResult::anySlope},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(worstLines(c.points.boxes()).result, c.expected) << c.name;
    }
    // Touching a corner is passing: a bend of 0.5 over boxes of ± 0.25 leaves
    // the one line from (0, 0.25) to (2, 2.25) through (1, 1.25).
    const Points touching{{0, 1, 2}, {0, 0, 0}, {0, 1.5F, 2}, {0.25F, 0.25F, 0.25F}};
    const WorstLines lines = worstLines(touching.boxes());
    ASSERT_EQ(lines.result, WorstLinesResult::found);
    expectLine(lines.steepest, 0.25, 1.0, "steepest");
    expectLine(lines.shallowest, 0.25, 1.0, "shallowest");

    const std::vector<float> two{1, 2};
    const std::vector<float> three{1, 2, 3};
    EXPECT_THROW(worstLines({two, two, three, three}), RangeError);
}

TEST(WorstLinesTest, OfAMotion)
{
    // s = t², t = 0..5, ± 0.5: a parabola no line follows; its velocities
    // 1, 3, ..., 9 with their errors lie on one line of slope 2.
    MotionRecord motion = test::squaresMotion(6);
    EXPECT_EQ(positionWorstLines(motion).result, WorstLinesResult::noLine);
    const WorstLines velocity = velocityWorstLines(motion);
    ASSERT_EQ(velocity.result, WorstLinesResult::found);
    EXPECT_GT(velocity.steepest.c1, 2.0);
    EXPECT_LT(velocity.shallowest.c1, 2.0);

    // The source's row count decides how many rows count: a time law of four
    // positions leaves the later rows of the hand-typed motion out.
    motion.sourceTimeLaw = true;
    motion.lawRowCount = 2;
    const WorstLines firstTwo = positionWorstLines(motion);
    ASSERT_EQ(firstTwo.result, WorstLinesResult::found);
    expectLine(firstTwo.steepest, -0.5, 2.0, "steepest of (0, 0) and (1, 1) ± 0.5");
    EXPECT_EQ(motion.rowCount, 6) << "reading the count changes nothing";

    MotionRecord unknown = test::squaresMotion(6, 0.0F);
    EXPECT_EQ(positionWorstLines(unknown).result, WorstLinesResult::unknownErrors);
}

} // namespace
} // namespace quivela
