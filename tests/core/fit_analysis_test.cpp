#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphs/fit_analysis.h"
#include "support/motions.h"

namespace quivela::graphs {
namespace {

using test::makeMotion;

TEST(FitAnalysisTest, QualityBesideTheFitBoxes)
{
    // s = 0, 1, 4 at t = 0, 1, 2. The parabola passes every point: nothing is
    // left to estimate its uncertainties from. The line, by hand: slope 2,
    // SSR = 2/3 over 1 degree of freedom, Sxx = 2, so ± √(1/3) = 0.58 on the
    // slope, ± √(2/3)·√(1/3 + 1/2) = 0.75 on the intercept; SST = 26/3 gives
    // R² = 1 - (2/3)/(26/3) = 0.9231.
    const MotionRecord m = makeMotion({{0, 1, 4}, {}, 0.1F, 0, false});
    EXPECT_EQ(fitQualityTexts(m, GraphPosition, true, English),
              (std::array<std::string, 4>{"± undefined", "± undefined", "± undefined", "R² = 1.0000"}));
    EXPECT_EQ(fitQualityTexts(m, GraphPosition, true, Italian)[0], "± non definita");
    EXPECT_EQ(fitQualityTexts(m, GraphPosition, false, French),
              (std::array<std::string, 4>{"", "± 0.58", "± 0.75", "R² = 0.9231"}));
    // The acceleration line of a single point failed: nothing is known of it.
    EXPECT_EQ(fitQualityTexts(m, GraphAcceleration, false, English)[3], "R² undefined");
}

TEST(FitAnalysisTest, WorstLinesOfEachGraph)
{
    // 0, 1, 2 ± 0.5 at t = 0, 1, 2; the velocities 1 and 1 come out ± 1.
    const MotionRecord m = makeMotion({{0, 1, 2}, {}, 0.5F, 0, false});
    EXPECT_EQ(worstLinesTexts(m, GraphPosition, English),
              (std::vector<std::string>{"steepest line: s = -0.5 + 1.5·t", "shallowest line: s = 0.5 + 0.5·t"}));
    EXPECT_EQ(worstLinesTexts(m, GraphVelocity, Italian),
              (std::vector<std::string>{"retta più ripida: v = -1 + 2·t", "retta meno ripida: v = 3 - 2·t"}));
    EXPECT_TRUE(worstLinesTexts(m, GraphAcceleration, English).empty());

    const MotionRecord parabola = makeMotion({{0, 1, 4, 9}, {}, 0.1F, 0, false});
    EXPECT_EQ(worstLinesTexts(parabola, GraphPosition, French),
              std::vector<std::string>{"aucune droite ne passe par tous les rectangles d'erreur"});
    const MotionRecord unknown = makeMotion({{0, 1, 2}, {}, 0, 0, false});
    EXPECT_EQ(worstLinesTexts(unknown, GraphPosition, French), std::vector<std::string>{"erreurs non connues"});
}

} // namespace
} // namespace quivela::graphs
