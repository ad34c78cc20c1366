/*
 * Checks the quantities derived from a typed motion: velocities and accelerations as differences
 * between rows at midpoint times, their errors under each error mode, the line and parabola fits,
 * and the decimals chosen for each column. The motion helper fills positions, times and their
 * errors as the confirmation step does. acceptTypedMotion or computeDerivedQuantities then derives
 * the rest into the same MotionRecord, which is read back by column and 1-based row. Edge cases
 * cover zero and tiny differences, 99 rows, and motions too short to fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/derived.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "support/motions.h"

namespace quivela {
namespace {

using C = MotionColumn;

// Fills positions and times (and errors) as the confirmation would.
MotionRecord motion(const std::vector<float>& s, const std::vector<float>& t, float positionError = 0,
                    float timeError = 0)
{
    MotionRecord r;
    // rowCount is an 8-bit count, which holds the 99 rows used at most here.
    r.rowCount = static_cast<std::uint8_t>(s.size());
    for (int i = 1; i <= static_cast<int>(s.size()); ++i) {
        r.setCell(C::position, i, formatNumber(s[i - 1]), s[i - 1]);
        r.setCell(C::time, i, formatNumber(t[i - 1]), t[i - 1]);
        // An error of 0 leaves the error cell text empty, which the derived error texts then
        // follow.
        r.setCell(C::positionError, i, positionError > 0 ? errorText(formatNumber(positionError)) : "",
                  positionError);
        r.setCell(C::timeError, i, timeError > 0 ? errorText(formatNumber(timeError)) : "", timeError);
        // The velocity and acceleration time errors start as copies of the time error text and
        // value, read back from the cell just set.
        r.setCell(C::velocityTimeError, i, r.text(C::timeError, i), timeError);
        r.setCell(C::accelerationTimeError, i, r.text(C::timeError, i), timeError);
    }
    return r;
}


using Texts = std::vector<std::string>;

TEST(DerivedTest, UnknownErrorsOnAParabola)
{
    // With s = t², the velocities (1-0), (4-1) and (9-4) over 1 s give 1, 3 and 5 at the midpoint
    // times 0.5, 1.5 and 2.5. Their differences give accelerations of 2 and 2 at times 1 and 2.
    MotionRecord r = motion({0, 1, 4, 9}, {0, 1, 2, 3});
    acceptTypedMotion(r);
    EXPECT_EQ(test::columnTexts(r, C::velocity, 3), (Texts{"1.00", "3.00", "5.00"}));
    EXPECT_EQ(test::columnTexts(r, C::velocityTime, 3), (Texts{"0.50", "1.50", "2.50"}));
    // Unknown position errors show as ± 0.00. The velocity time errors stay empty because the time
    // error text was empty.
    EXPECT_EQ(test::columnTexts(r, C::velocityError, 3), (Texts{" ± 0.00", " ± 0.00", " ± 0.00"}));
    EXPECT_EQ(test::columnTexts(r, C::velocityTimeError, 3), (Texts{"", "", ""}));
    EXPECT_EQ(test::columnTexts(r, C::acceleration, 2), (Texts{"2.00", "2.00"}));
    EXPECT_EQ(test::columnTexts(r, C::accelerationTime, 2), (Texts{"1.00", "2.00"}));
    EXPECT_EQ(test::columnTexts(r, C::accelerationError, 2), (Texts{" ± 0.00", " ± 0.00"}));
    EXPECT_TRUE(r.accelerationsNonZero);
    EXPECT_NEAR(r.positionParabolaFit.c0, 0.0F, 1e-4);
    EXPECT_NEAR(r.positionParabolaFit.c1, 0.0F, 1e-4);
    EXPECT_NEAR(r.positionParabolaFit.c2, 1.0F, 1e-5);
    EXPECT_EQ(r.fitText[FitRowTwiceC2][FitParabola], "2.00");
    EXPECT_EQ(r.fitText[FitRowC1][FitVelocityLine], "2.00");
    EXPECT_EQ(r.fitText[FitRowScore][FitParabola], "100.00");
    // The score text must be exactly the six characters "100.00".
    EXPECT_EQ(r.fitText[FitRowScore][FitParabola].size(), 6U);
    // Integer positions with no error give 0 position decimals.
    EXPECT_EQ(r.positionDecimals, 0);
    EXPECT_EQ(r.meanPositionError, 0.0F);
}

TEST(DerivedTest, EqualVelocitiesGiveZeroAcceleration)
{
    // The velocities are 2, 2 and 3, so the first acceleration is (2 - 2) / 1 = 0.
    MotionRecord r = motion({0, 2, 4, 7}, {0, 1, 2, 3});
    acceptTypedMotion(r);
    EXPECT_EQ(r.value(C::acceleration, 1), 0.0F);
    EXPECT_FALSE(r.accelerationsNonZero);
}

TEST(DerivedTest, TinyVelocityUsesTheSecondErrorFormula)
{
    // s changes by 0.00005 over 1 s: the velocity becomes 0 and its error is
    // (e1 + e2) / dt * (Rs + Rt) / 100 with Rs = 100 (|ds| <= eps).
    MotionRecord r = motion({1.0F, 1.00005F, 3.0F}, {0, 1, 2}, 0.5F, 0.1F);
    computeDerivedQuantities(r);
    EXPECT_EQ(r.value(C::velocity, 1), 0.0F);
    // Worked numbers: rt = 0.2 * 100 / 1 = 20, so the expected error is 1.0 / 1 * 120 / 100 = 1.2.
    const double rt = (0.1 + 0.1) * 100.0 / 1.0;
    const double expected = (0.5 + 0.5) / 1.0 * (100.0 + rt) / 100.0;
    EXPECT_NEAR(r.value(C::velocityError, 1), expected, 1e-5);
}

struct ModeCase {
    std::uint8_t positionMode;
    std::uint8_t timeMode;
    float velocityError1;     // error of the first velocity
    float velocityTimeError1; // error of its time
    const char* velocityTimeErrorText1;
    float accelerationError1;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << "modes " << int(c.positionMode) << '/' << int(c.timeMode);
}

class ErrorModeTest : public ::testing::TestWithParam<ModeCase> {};

// Positions 0, 1, 4, 9 at 0, 1, 2, 3 s with each error mode.
TEST_P(ErrorModeTest, VelocityAndAccelerationErrors)
{
    const ModeCase& c = GetParam();
    // Absolute error values apply only in the equal-absolute and individual modes. The percent
    // mode leaves them 0 and fills the percent arrays below instead.
    const float positionError = c.positionMode == ErrorEqualAbsolute || c.positionMode == ErrorIndividual ? 0.1F : 0;
    const float timeError = c.timeMode == ErrorEqualAbsolute || c.timeMode == ErrorIndividual ? 0.01F : 0;
    MotionRecord r = motion({0, 1, 4, 9}, {0, 1, 2, 3}, positionError, timeError);
    r.positionErrorMode = c.positionMode;
    r.timeErrorMode = c.timeMode;
    if (c.positionMode == ErrorEqualPercent) {
        for (int i = 1; i <= 4; ++i) {
            // The percent arrays are indexed from 0, while cells are indexed from 1.
            r.positionPercentError[static_cast<std::size_t>(i - 1)] = 5.0F;
        }
    }
    if (c.timeMode == ErrorEqualPercent) {
        for (int i = 1; i <= 4; ++i) {
            r.timePercentError[static_cast<std::size_t>(i - 1)] = 2.0F;
        }
    }
    computeDerivedQuantities(r);
    EXPECT_NEAR(r.value(C::velocityError, 1), c.velocityError1, 1e-5);
    EXPECT_NEAR(r.value(C::velocityTimeError, 1), c.velocityTimeError1, 1e-6);
    // A zero time error gives an empty text rather than " ± 0.00", as the 0/0 and 1/0 cases
    // expect.
    EXPECT_EQ(r.text(C::velocityTimeError, 1), c.velocityTimeErrorText1);
    EXPECT_NEAR(r.value(C::accelerationError, 1), c.accelerationError1, 1e-4);
}

// Hand-computed from the rules:
//  mode 1/1 (e = 0.1, u = 0.01): Rs1 = 0.2*100/1 = 20, Rt1 = 0.02*100/1 = 2, ev1 = 22% of 1 = 0.22;
//    Rt (acc) = (0.01+0.01)*100/1 = 2, Rv = 2 + 20 = 22, ea1 = (22 + 2)% of 2 = 0.48.
//  mode 2/2 (5 %, 2 %): Rs = 5, Rt = 2, ev1 = 7% of 1 = 0.07; etv1 = 2% of 0.5 = 0.01;
//    Rv = 2 + 5 = 7, ea1 = (7 + 2)% of 2 = 0.18.
//  mode 0/0: ev1 = 0, ea1 = 0.
//  mode 3/1: as 1/1 (the same individual values).
//  mode 1/0: Rs1 = 20, Rt = 0: ev1 = 0.2; Rv = 0 + 20, ea1 = 20% of 2 = 0.4.
INSTANTIATE_TEST_SUITE_P(Modes, ErrorModeTest,
                         ::testing::Values(ModeCase{1, 1, 0.22F, 0.01F, " ± 0.01", 0.48F},
                                           ModeCase{2, 2, 0.07F, 0.01F, " ± 0.01", 0.18F},
                                           ModeCase{0, 0, 0.0F, 0.0F, "", 0.0F},
                                           ModeCase{3, 3, 0.22F, 0.01F, " ± 0.01", 0.48F},
                                           ModeCase{1, 0, 0.2F, 0.0F, "", 0.4F}));

struct PrecisionCase {
    std::vector<float> values;
    std::vector<float> errors;
    int decimals;
    float meanError;
};

// Prints the count of values and the first error, so a failing case can be told apart without a
// name.
void PrintTo(const PrecisionCase& c, std::ostream* os)
{
    *os << c.values.size() << " values, first error " << (c.errors.empty() ? 0.0F : c.errors.front());
}

class PrecisionTest : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(PrecisionTest, DecimalsAndMeanError)
{
    const auto& c = GetParam();
    // The third argument is the count of values to use, here all of them.
    const ColumnPrecision p = columnPrecision(c.values, c.errors, static_cast<int>(c.values.size()));
    EXPECT_EQ(p.decimals, c.decimals);
    EXPECT_FLOAT_EQ(p.meanError, c.meanError);
}

// Decimals follow the mean error: 0.05 gives 2, 0.5 gives 1, 2 gives 0. With no errors, they
// follow the written decimals of the values, capped at 5. The float 0.1 still counts as one
// decimal, and no values give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrecisionTest,
    ::testing::Values(PrecisionCase{{1, 2}, {0.05F, 0.05F}, 2, 0.05F},
                      PrecisionCase{{1, 2}, {0.5F, 0.5F}, 1, 0.5F},
                      PrecisionCase{{1, 2}, {2, 2}, 0, 2.0F},
                      PrecisionCase{{1, 2}, {0.034F, 0.036F}, 2, 0.04F},   // mean 0.035 -> 3.5 -> 4
                      PrecisionCase{{0.5F, 1.25F, 2}, {0, 0, 0}, 2, 0.0F},  // 1.25 needs two
                      PrecisionCase{{0.123456F}, {0}, 5, 0.0F},              // at most 5
                      PrecisionCase{{0.1F}, {0}, 1, 0.0F},                   // float 0.1 still one
                      PrecisionCase{{}, {}, 0, 0.0F}));

TEST(DerivedTest, NinetyNineRows)
{
    std::vector<float> s;
    std::vector<float> t;
    // Positions s = i² over 99 rows, the most this file uses.
    for (int i = 0; i < 99; ++i) {
        s.push_back(static_cast<float>(i * i));
        t.push_back(static_cast<float>(i));
    }
    MotionRecord r = motion(s, t, 0.5F, 0.01F);
    acceptTypedMotion(r);
    // Row 98's velocity spans the positions 97² and 98², a difference of 195 over 1 s.
    EXPECT_EQ(r.text(C::velocity, 98), formatNumber(195.0));
    EXPECT_EQ(r.text(C::acceleration, 97), "2.00");
    EXPECT_FALSE(r.fitFailed);
    EXPECT_NEAR(r.accelerationLineFit.c0, 2.0F, 1e-3);
}

TEST(DerivedTest, OneAndTwoRowMotionsDoNotFail)
{
    // Two rows give one velocity and no acceleration to fit, so fitFailed is set and the
    // acceleration fit stays default-constructed.
    MotionRecord two = motion({1, 3}, {0, 1});
    acceptTypedMotion(two);
    EXPECT_EQ(two.text(C::velocity, 1), "2.00");
    EXPECT_TRUE(two.fitFailed);
    EXPECT_EQ(two.accelerationLineFit, FitResult{});
    EXPECT_TRUE(two.accelerationsNonZero);

    // A single row gives no velocity to fit, so the velocity fit stays default and
    // velocityDecimals is 0.
    MotionRecord one = motion({1}, {0});
    acceptTypedMotion(one);
    EXPECT_TRUE(one.fitFailed);
    EXPECT_EQ(one.velocityLineFit, FitResult{});
    EXPECT_EQ(one.velocityDecimals, 0);
}

} // namespace
} // namespace quivela
