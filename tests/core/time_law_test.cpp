/*
 * Tests confirmTimeLaw, which fills a MotionRecord from typed s0, v0 and a and a count of
 * positions. generate opens the entry pages on a fresh record, sets the law texts and count, and
 * confirms in Italian. It keeps the record, the pages and any refusal for the checks. Cases cover
 * the generated columns and flags, the fits, refusals that leave the table's cells untouched, and
 * how the position count is held in range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/time_law.h"
#include "texts/texts.h"
#include "support/motions.h"

namespace quivela {
namespace {

using C = MotionColumn;
using Texts = std::vector<std::string>;


// The pages are kept as well because confirmation changes lawPositions and shownRows, which later
// tests check.
struct Generated {
    MotionRecord record;
    EntryPages pages;
    std::optional<Refusal> refusal;
};

Generated generate(const std::string& s0, const std::string& v0, const std::string& a, int positions)
{
    Generated g;
    // The law texts are set after opening so the values the opened pages start with do not replace
    // them.
    g.pages = openEntryPages(g.record);
    g.pages.lawTexts = {s0, v0, a};
    g.pages.lawPositions = positions;
    g.refusal = confirmTimeLaw(g.pages, g.record, Italian);
    return g;
}

struct LawCase {
    const char* s0;
    const char* v0;
    const char* a;
    Texts positions;
    Texts velocities;
    Texts accelerations;
    bool accelerationsNonZero;
};

TEST(TimeLawTest, GeneratesPositionsVelocitiesAndAccelerationsEachSecond)
{
    // The positions follow s0 + v0 t + a t² / 2. For the third case at t = 3, that is 0 + 9 - 4.5
    // = 4.5, and the velocity v0 + a t is 3 - 3 = 0. accelerationsNonZero is false only where a is
    // 0.
    const std::vector<LawCase> cases{
        {"0", "2", "0", {"0.00", "2.00", "4.00", "6.00"}, {"2.00", "2.00", "2.00", "2.00"}, {"0", "0", "0", "0"},
         false},
        {"0", "0", "2", {"0.00", "1.00", "4.00", "9.00"}, {"0.00", "2.00", "4.00", "6.00"}, {"2", "2", "2", "2"},
         true},
        {"0", "3", "-1", {"0.00", "2.50", "4.00", "4.50"}, {"3.00", "2.00", "1.00", "0.00"},
         {"-1", "-1", "-1", "-1"}, true},
        {"1.5", "0", "2.000000001", {"1.50", "2.50", "5.50", "10.50"}, {"0.00", "2.00", "4.00", "6.00"},
         {"2.0000000", "2.0000000", "2.0000000", "2.0000000"}, true},
    };
    for (const LawCase& c : cases) {
        const Generated g = generate(c.s0, c.v0, c.a, 4);
        ASSERT_FALSE(g.refusal.has_value()) << c.a;
        const MotionRecord& r = g.record;
        EXPECT_EQ(test::columnTexts(r, C::position, 4), c.positions) << c.a;
        // Velocities are given at the same whole seconds as positions, not at midpoints, though
        // their time texts carry one decimal.
        EXPECT_EQ(test::columnTexts(r, C::time, 4), (Texts{"0", "1", "2", "3"})) << c.a;
        EXPECT_EQ(test::columnTexts(r, C::velocity, 4), c.velocities) << c.a;
        EXPECT_EQ(test::columnTexts(r, C::velocityTime, 4), (Texts{"0.0", "1.0", "2.0", "3.0"})) << c.a;
        EXPECT_EQ(test::columnTexts(r, C::acceleration, 4), c.accelerations) << c.a;
        EXPECT_EQ(test::columnTexts(r, C::accelerationTime, 4), (Texts{"0", "1", "2", "3"})) << c.a;
        // A generated law has no errors: all six error columns have empty texts and zero values.
        for (C error : {C::positionError, C::timeError, C::velocityError, C::velocityTimeError, C::accelerationError,
                        C::accelerationTimeError}) {
            EXPECT_EQ(test::columnTexts(r, error, 4), (Texts{"", "", "", ""})) << c.a;
            EXPECT_EQ(r.value(error, 4), 0.0F) << c.a;
        }
        EXPECT_EQ(r.accelerationsNonZero, c.accelerationsNonZero) << c.a;
        // The stored number matches the float read of its text, here the fourth position.
        EXPECT_EQ(r.value(C::position, 4), std::stof(c.positions[3])) << c.a;
        EXPECT_TRUE(r.dataConfirmed && r.sourceTimeLaw && !r.sourceFile && !r.sourceSimulation) << c.a;
        EXPECT_TRUE(r.rescalePositionGraph && r.rescaleVelocityGraph && r.rescaleAccelerationGraph) << c.a;
        EXPECT_EQ(r.lawRowCount, 4) << c.a;
    }
    // The typed acceleration text is kept, its number is the float read.
    EXPECT_EQ(generate("0", "0", "2.000000001", 4).record.value(C::acceleration, 1), 2.0F);
}

TEST(TimeLawTest, FitsTheGeneratedMotionWithoutFitTexts)
{
    // Twenty positions of s = 1 + t² should fit a parabola with c0 = 1 and c2 = a / 2 = 1, a
    // velocity line of slope 2 and a constant acceleration of 2.
    Generated g = generate("1", "0", "2", 20);
    ASSERT_FALSE(g.refusal.has_value());
    const MotionRecord& r = g.record;
    EXPECT_EQ(r.lawRowCount, 20);
    EXPECT_EQ(r.rowCount, 8); // the manual count is left alone; consumers take lawRowCount
    EXPECT_EQ(g.pages.shownRows, 8); // and the manual page shows the rows it confirms
    EXPECT_NEAR(r.positionParabolaFit.c0, 1.0F, 1e-3);
    EXPECT_NEAR(r.positionParabolaFit.c2, 1.0F, 1e-5);
    EXPECT_NEAR(r.velocityLineFit.c1, 2.0F, 1e-5);
    EXPECT_NEAR(r.accelerationLineFit.c0, 2.0F, 1e-5);
    EXPECT_FALSE(r.fitFailed);
    // The fit numbers are stored but their texts stay empty.
    EXPECT_EQ(r.fitText[FitRowC0][FitParabola], "");
}

TEST(TimeLawTest, RefusalsLeaveTheTableAsItWas)
{
    struct Bad {
        const char* s0;
        const char* v0;
        const char* a;
    };
    // Each triple must be refused. They include a zero or negative acceleration, negative s0 or
    // v0, unreadable text, an empty v0, a comma decimal, 1e39 beyond float range, and 3e38 in all
    // three.
    for (const Bad& bad : {Bad{"0", "0", "0"}, Bad{"0", "0", "-1"}, Bad{"-1", "1", "1"}, Bad{"0", "-0.5", "1"},
                           Bad{"abc", "1", "1"}, Bad{"0", "", "1"}, Bad{"0", "1", "2,5"}, Bad{"0", "1", "1e39"},
                           Bad{"3e38", "3e38", "3e38"}, Bad{"-1", "2", "0"}}) {
        MotionRecord record;
        EntryPages pages = openEntryPages(record);
        // Row 1 and a file source are seeded so the checks can show the cell kept while the source
        // flags still switch to the time law.
        record.setCell(C::position, 1, "7.00", 7.0F);
        record.sourceFile = true;
        pages.lawTexts = {bad.s0, bad.v0, bad.a};
        pages.lawPositions = 30;
        const std::optional<Refusal> refusal = confirmTimeLaw(pages, record, English);
        ASSERT_TRUE(refusal.has_value()) << bad.s0 << " " << bad.v0 << " " << bad.a;
        EXPECT_EQ(refusal->shownFirst(), "invalid or not confirmed data");
        EXPECT_EQ(refusal->shownSecond(), "");
        EXPECT_EQ(record.text(C::position, 1), "7.00");
        EXPECT_FALSE(record.dataConfirmed);
        EXPECT_TRUE(record.sourceTimeLaw && !record.sourceFile);
        // The position count is stored even though the law is refused.
        EXPECT_EQ(record.lawRowCount, 30);
        // A zero acceleration is noted before the refusal.
        EXPECT_EQ(record.accelerationsNonZero, std::string(bad.a) != "0") << bad.s0 << " " << bad.v0 << " " << bad.a;
    }
}

TEST(TimeLawTest, PositionsAreHeldToFourToNinetyNine)
{
    // Counts above 99 fall to 99 and counts below 4 rise to 4, so 150 gives 99 and -7 gives 4. The
    // last time text is rows - 1 because times start at 0.
    for (const auto& [typed, rows] : std::vector<std::pair<int, int>>{{150, 99}, {2, 4}, {-7, 4}, {99, 99}}) {
        const Generated g = generate("0", "1", "1", typed);
        ASSERT_FALSE(g.refusal.has_value());
        EXPECT_EQ(g.record.lawRowCount, rows) << typed;
        EXPECT_EQ(g.pages.lawPositions, rows) << typed;
        EXPECT_EQ(g.record.text(C::time, rows), std::to_string(rows - 1)) << typed;
    }
}

} // namespace
} // namespace quivela
