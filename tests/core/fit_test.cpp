/*
 * Checks leastSquaresFit on lines and parabolas, and the fits a motion record gets from
 * acceptTypedMotion and runMotionFits. The helper fit takes its point count from x and keeps only
 * the fitted coefficients and score. Those tests cover exact and disturbed data, a score of 100
 * for a perfect fit, and singular systems that give no fit. The record tests go from typed times
 * and positions to fits of position, velocity and acceleration, each with its uncertainties and
 * R². They also check which fits and qualities are reset, cleared or kept when a fit cannot be
 * made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "motion/new_motion.h"
#include "motion/fit.h"
#include "motion/numbers.h"

namespace quivela {
namespace {

std::optional<FitResult> fit(const std::vector<float>& x, const std::vector<float>& y, int degree)
{
    // The count comes from x, so y must hold at least as many values.
    const std::optional<StoredFit> stored = leastSquaresFit(x, y, static_cast<int>(x.size()), degree);
    return stored ? std::optional<FitResult>(stored->result) : std::nullopt;
}

TEST(LeastSquaresFitTest, LineThroughThreePoints)
{
    const FitResult line = fit({0, 1, 2}, {1, 3, 5}, 1).value();
    EXPECT_NEAR(line.c0, 1.0F, 1e-6);
    EXPECT_NEAR(line.c1, 2.0F, 1e-6);
    EXPECT_EQ(line.c2, 0.0F);
    // A perfect fit scores 100.
    EXPECT_NEAR(line.score, 100.0F, 1e-3);
}

TEST(LeastSquaresFitTest, ParabolaAndScore)
{
    // y = 1 + 0.5 x + 2 x^2, then one point disturbed.
    const FitResult exact = fit({0, 1, 2, 3, 4}, {1, 3.5F, 10, 20.5F, 35}, 2).value();
    EXPECT_NEAR(exact.c0, 1.0F, 1e-4);
    EXPECT_NEAR(exact.c1, 0.5F, 1e-4);
    EXPECT_NEAR(exact.c2, 2.0F, 1e-5);
    EXPECT_NEAR(exact.score, 100.0F, 1e-2);

    // Changing the point at x = 1 from 3.5 to 4 takes the score below 100 but keeps it above 50.
    const FitResult rough = fit({0, 1, 2, 3, 4}, {1, 4, 10, 20.5F, 35}, 2).value();
    EXPECT_LT(rough.score, 100.0F);
    EXPECT_GT(rough.score, 50.0F);
}

TEST(LeastSquaresFitTest, AllYZeroScoresHundred)
{
    // All y equal to zero leave no spread to explain, yet the fit still scores a full 100.
    const FitResult line = fit({0, 1, 2, 3}, {0, 0, 0, 0}, 1).value();
    EXPECT_EQ(line.c0, 0.0F);
    EXPECT_EQ(line.c1, 0.0F);
    EXPECT_EQ(line.score, 100.0F);
}

TEST(LeastSquaresFitTest, SingularSystemGivesNoFit)
{
    for (int degree : {1, 2}) {
        // When all x are equal, neither a line nor a parabola can be solved.
        EXPECT_FALSE(fit({2, 2, 2}, {1, 2, 3}, degree)) << "degree " << degree;
    }
    EXPECT_FALSE(fit({}, {}, 1));
}

TEST(LeastSquaresFitTest, ZeroPivotIsSwappedWithALowerRow)
{
    // All x = 0 except one: the parabola's first pivot is non-zero, but a line
    // through points with x in {0, 1} still solves.
    const FitResult line = fit({0, 0, 1}, {1, 1, 3}, 1).value();
    EXPECT_NEAR(line.c0, 1.0F, 1e-6);
    EXPECT_NEAR(line.c1, 2.0F, 1e-6);
}

TEST(LeastSquaresFitTest, TwoDistinctTimesCannotMakeAParabola)
{
    // Four points on two times: a line exists, a parabola does not.
    EXPECT_FALSE(fit({1, 1, 2, 2}, {1, 2, 3, 4}, 2));
    const FitResult line = fit({1, 1, 2, 2}, {1, 2, 3, 4}, 1).value();
    EXPECT_NEAR(line.c1, 2.0F, 1e-6);
}

TEST(RunMotionFitsTest, TimesFarFromZero)
{
    // s = t² typed at t = 100, 100.5, ..., 104.5 (variable intervals): the
    // parabola's acceleration text reads twice c2 = 2.00.
    MotionRecord record;
    const int n = 10;
    record.rowCount = n;
    for (int i = 1; i <= n; ++i) {
        // The times run from 100 to 104.5 in steps of 0.5.
        const double t = 100.0 + 0.5 * (i - 1);
        record.setCell(MotionColumn::time, i, formatNumber(t), static_cast<float>(t));
        record.setCell(MotionColumn::position, i, formatNumber(t * t), static_cast<float>(t * t));
    }
    // Accepting the typed motion runs all the fits on the record.
    acceptTypedMotion(record);
    EXPECT_FALSE(record.fitFailed);
    EXPECT_NEAR(record.positionParabolaFit.c2, 1.0F, 1e-6);
    EXPECT_NEAR(record.positionParabolaFit.c1, 0.0F, 1e-4);
    // c0 gets a looser tolerance because positions near 10⁴ in 32-bit floats leave the intercept
    // imprecise.
    EXPECT_NEAR(record.positionParabolaFit.c0, 0.0F, 1e-2);
    EXPECT_NEAR(record.positionParabolaFit.score, 100.0F, 1e-3);
    EXPECT_EQ(record.fitText[FitRowTwiceC2][FitParabola], "2.00");
    // The velocities of t² are 2t, so their line has slope 2 and the accelerations are a constant
    // 2.
    EXPECT_NEAR(record.velocityLineFit.c1, 2.0F, 1e-5) << "velocities 2t on a line of slope 2";
    EXPECT_NEAR(record.accelerationLineFit.c0, 2.0F, 1e-4);
    EXPECT_NEAR(record.accelerationLineFit.c1, 0.0F, 1e-5);
}

TEST(RunMotionFitsTest, QualityBesideEachFit)
{
    // Scattered positions at t = 0..5: the line's uncertainties and R² by the
    // textbook formulas, computed here from the stored 32-bit values.
    MotionRecord record;
    const std::vector<float> s{0.1F, 2.2F, 3.8F, 6.3F, 7.9F, 10.2F};
    const int n = static_cast<int>(s.size());
    record.rowCount = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= n; ++i) {
        record.setCell(MotionColumn::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
        record.setCell(MotionColumn::position, i, formatNumber(s[static_cast<std::size_t>(i - 1)]),
                       s[static_cast<std::size_t>(i - 1)]);
    }
    // A marked row is set before accepting, to show that a new motion clears it.
    record.positionExceptionRows = {2};
    acceptTypedMotion(record);
    EXPECT_TRUE(record.positionExceptionRows.empty()) << "a new motion forgets the marked rows";

    // The reference values are worked in double from the same float positions, using the mean of
    // t, 2.5, for t = 0..5.
    double my = 0;
    for (const float v : s) {
        my += v / static_cast<double>(n);
    }
    const double mx = 2.5;
    double sxx = 0;
    double sxy = 0;
    double sst = 0;
    for (int i = 0; i < n; ++i) {
        sxx += (i - mx) * (i - mx);
        sxy += (i - mx) * (s[static_cast<std::size_t>(i)] - my);
        sst += (s[static_cast<std::size_t>(i)] - my) * (s[static_cast<std::size_t>(i)] - my);
    }
    const double slope = sxy / sxx;
    double ssr = 0;
    for (int i = 0; i < n; ++i) {
        const double r = s[static_cast<std::size_t>(i)] - (my + slope * (i - mx));
        ssr += r * r;
    }
    // The residual spread uses n - 2 degrees of freedom, since a line has two coefficients.
    const double sd = std::sqrt(ssr / (n - 2));
    const FitQuality& line = record.positionLineQuality;
    ASSERT_TRUE(line.uncertainty[0] && line.uncertainty[1] && line.r2);
    EXPECT_NEAR(*line.uncertainty[1], sd / std::sqrt(sxx), 1e-6);
    // The intercept's uncertainty is sd · √(1/n + x̄²/Sxx).
    EXPECT_NEAR(*line.uncertainty[0], sd * std::sqrt(1.0 / n + mx * mx / sxx), 1e-6);
    EXPECT_NEAR(*line.r2, 1 - ssr / sst, 1e-6);
    EXPECT_FALSE(line.uncertainty[2]) << "a line has no c2";
    EXPECT_TRUE(record.positionParabolaQuality.uncertainty[2]);
    EXPECT_TRUE(record.velocityLineQuality.r2);
    EXPECT_TRUE(record.accelerationLineQuality.uncertainty[1]) << "4 accelerations on a line of 2 coefficients";
}

TEST(RunMotionFitsTest, UndefinedQualityOfShortFits)
{
    // Three positions: 2 velocities make an exact line (uncertainties
    // undefined, R² defined), the acceleration line of 1 point fails.
    MotionRecord record;
    // A stale R² is set so the test can see that it gets cleared.
    record.accelerationLineQuality.r2 = 0.5F; // left by an earlier motion
    record.rowCount = 3;
    const float s[] = {0, 1, 4};
    for (int i = 1; i <= 3; ++i) {
        record.setCell(MotionColumn::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
        record.setCell(MotionColumn::position, i, formatNumber(s[i - 1]), s[i - 1]);
    }
    acceptTypedMotion(record);
    const FitQuality& velocity = record.velocityLineQuality;
    // Two velocities fix a line of two coefficients exactly, leaving no residual to estimate the
    // uncertainties from.
    EXPECT_FALSE(velocity.uncertainty[0] || velocity.uncertainty[1] || velocity.uncertainty[2]);
    ASSERT_TRUE(velocity.r2);
    EXPECT_FLOAT_EQ(*velocity.r2, 1.0F);
    EXPECT_FALSE(record.positionParabolaQuality.uncertainty[0]) << "3 points, 3 coefficients";
    // A single acceleration cannot make a line, so the fit is marked failed.
    EXPECT_TRUE(record.fitFailed);
    EXPECT_EQ(record.accelerationLineQuality, FitQuality{});
}

TEST(RunMotionFitsTest, ShortMotionsResetTheFitsTheyCannotMake)
{
    MotionRecord record;
    // Stale fits and a conclusion line are planted to see what a two-row motion clears.
    record.conclusionLines[0] = "Il moto è vario";
    record.velocityLineFit = {1, 2, 3, 4};
    record.accelerationLineFit = {1, 2, 3, 4};
    record.setCell(MotionColumn::position, 1, "1.00", 1);
    record.setCell(MotionColumn::position, 2, "3.00", 3);
    record.setCell(MotionColumn::time, 1, "0.00", 0);
    record.setCell(MotionColumn::time, 2, "1.00", 1);
    record.setCell(MotionColumn::velocity, 1, "2.00", 2);
    record.setCell(MotionColumn::velocityTime, 1, "0.50", 0.5F);
    // With two positions and one velocity, no acceleration line can be fitted.
    runMotionFits(record, 2, false);
    EXPECT_TRUE(record.fitFailed);
    // The positions (0,1) and (1,3) still give a line of slope 2.
    EXPECT_NEAR(record.positionLineFit.c1, 2.0F, 1e-6);
    EXPECT_EQ(record.accelerationLineFit, FitResult{}) << "no stale line of an earlier motion";
    EXPECT_TRUE(record.conclusionLines[0].empty()) << "nor the conclusions about it";
}

TEST(RunMotionFitsTest, ASingularFitKeepsItsPreviousLine)
{
    // Three positions at one time: no fit of the positions can be made.
    MotionRecord record;
    const FitResult previous{7, 8, 9, 10};
    record.positionLineFit = previous;
    for (int i = 1; i <= 3; ++i) {
        record.setCell(MotionColumn::position, i, formatNumber(i), static_cast<float>(i));
        // Every row shares time 2, so the position fit is singular.
        record.setCell(MotionColumn::time, i, "2", 2.0F);
    }
    runMotionFits(record, 3, false);
    EXPECT_TRUE(record.fitFailed);
    // After a singular fit the old coefficients stay, but their quality is reset to empty.
    EXPECT_EQ(record.positionLineFit, previous);
    EXPECT_EQ(record.positionLineQuality, FitQuality{});
}

} // namespace
} // namespace quivela
