/*
 * Tests how the conclusions of a motion are found and written. `evaluateConclusions` reads a
 * `MotionRecord` built by `makeMotion`. It may put yes/no `LineQuestion`s to a callback, and
 * writes back into the record the motion kind, the law values, eight conclusion lines and the rows
 * outside the error bands; it also returns the panel labels, the questions with their answers and
 * the line tests it ran. `checkLineWithinErrors` is tested alone, with explicit points, errors,
 * slope and intercept, for its bands, exception rows and question panel. `lawTexts` rebuilds the
 * law lines from the record's stored lines alone. `acceptTypedMotion` empties the exception rows,
 * so the tests call it after an evaluation to see them cleared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "conclusions/conclusions.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "support/motions.h"
#include "texts/texts.h"

namespace quivela::conclusions {
namespace {

using C = MotionColumn;
using test::makeMotion;
using test::TypedMotion;

// 0, 3, 6.7, 9, 12, 15: one position 0.5 off a uniform motion, errors ±0.2.
const TypedMotion kNearMiss{{0, 3, 6.7F, 9, 12, 15}, {}, 0.2F, 0, false};
// s = t², errors ±0.1: every position misses the line, the velocities lie on theirs.
const TypedMotion kFromRest{{0, 1, 4, 9, 16, 25}, {}, 0.1F, 0, false};
// s = 1 + 2t + t² in SI units, position errors ±0.025, time errors ±0.00025.
const TypedMotion kAccelerated{{1, 4, 9, 16, 25}, {}, 0.025F, 0.00025F, true};

using Labels = std::array<std::optional<std::string>, kPanelLabels>; // nullopt: hidden
// The expected `lawA`, `lawV0` and `lawS0` of the record.
struct Law {
    float a;
    float v0;
    float s0;
};

// One parametrised evaluation. `answers` are given to the questions in order, and `asked` is the
// order of line tests expected to ask them. `labels` holds the visible panel texts, and
// `heightUnits` the panel height.
struct EvaluationCase {
    const char* name;
    TypedMotion motion;
    int language;
    std::vector<bool> answers;
    std::vector<LineTest> asked;
    MotionKind kind;
    std::optional<Law> law; // not checked for a varied motion: it keeps the previous law
    Labels labels;
    int heightUnits;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.name; }

class EvaluationTest : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationTest, ClassifiesAndStatesTheLaws)
{
    const EvaluationCase& c = GetParam();
    MotionRecord r = makeMotion(c.motion);
    std::vector<bool> answers = c.answers;
    std::vector<LineTest> asked;
    // The callback records which test asked, then takes the next answer from the front. An extra
    // question fails the test and is answered false.
    const Conclusions result = evaluateConclusions(r, c.language, [&](const LineQuestion& q) {
        asked.push_back(q.test);
        EXPECT_FALSE(answers.empty()) << "unexpected question";
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        return answer;
    });

    EXPECT_EQ(result.outcome, Outcome::classified);
    EXPECT_EQ(asked, c.asked);
    ASSERT_EQ(result.questions.size(), c.asked.size());
    for (std::size_t i = 0; i < c.asked.size(); ++i) {
        // The returned questions keep the answer the callback gave, in the same order.
        EXPECT_EQ(result.questions[i].answer, c.answers[i]);
    }
    // The record keeps the kind as a byte, so the enum is cast to compare.
    EXPECT_EQ(r.motionKind, static_cast<std::uint8_t>(c.kind));
    EXPECT_TRUE(r.conclusionsReady);
    // Skipped when `law` is `nullopt`, as for a varied motion.
    if (c.law) {
        EXPECT_NEAR(r.lawA, c.law->a, 1e-4);
        EXPECT_NEAR(r.lawV0, c.law->v0, 1e-4);
        EXPECT_NEAR(r.lawS0, c.law->s0, 1e-4);
    }
    // Only visible labels are copied. A hidden label stays `nullopt` whatever its text, so it must
    // be `nullopt` in the case as well.
    Labels shown;
    for (int i = 0; i < kPanelLabels; ++i) {
        const PanelLabel& label = result.panel.labels[static_cast<std::size_t>(i)];
        if (label.visible) {
            shown[static_cast<std::size_t>(i)] = label.text;
        }
    }
    EXPECT_EQ(shown, c.labels);
    EXPECT_EQ(result.panel.heightUnits, c.heightUnits);
    // Every case here expects the same width of 45 units.
    EXPECT_EQ(result.panel.widthUnits, 45);
    // The record's first two conclusion lines must equal the first two panel labels.
    EXPECT_EQ(r.conclusionLines[0], c.labels[0]);
    EXPECT_EQ(r.conclusionLines[1], c.labels[1]);
}

// Marks a panel label that must not be visible.
const std::optional<std::string> hidden;

INSTANTIATE_TEST_SUITE_P(
    Motions, EvaluationTest,
    testing::Values(
        EvaluationCase{"PointsOnTheLineUnknownErrors",
                       {{2, 5, 8, 11, 14}, {}, 0, 0, false},
                       Italian,
                       {},
                       {},
                       MotionKind::uniform,
                       Law{0, 3, 2},
                       {"Il moto è un moto uniforme", "LEGGI del MOTO", "v = cost                  v  = ( 3)(cm/s)",
                        "s = s0 + v.t           s0 = ( 2)(cm)", hidden, hidden},
                       8},
        EvaluationCase{"OnePositionOffAcceptedIsUniformThroughTheOrigin",
                       kNearMiss,
                       English,
                       {true},
                       {LineTest::position},
                       MotionKind::uniform,
                       Law{0, 2.98F, 0.166667F},
                       {"The motion is uniforme", "EQUATION of the MOTION",
                        "v = cost                  v  = (3.0 ± 0.4)(cm/s)", "s = v.t", hidden, hidden},
                       8},
        EvaluationCase{"OnePositionOffRefusedThenTwoVelocitiesOffAccepted",
                       kNearMiss,
                       Italian,
                       {false, true},
                       {LineTest::position, LineTest::velocity},
                       MotionKind::uniformlyAccelerated,
                       Law{-0.07F, 3.175F, 0},
                       {"Il moto è uniformemente accelerato", "LEGGI del MOTO",
                        "a = cost              a  = (-0.1 ± 0.2)(cm/s²)",
                        "v = v0 + a.t         v0 = (3.2 ± 0.4)(cm/s)", "s = v0.t + ½.a.t²", hidden},
                       10},
        EvaluationCase{"BothRefusedIsVaried",
                       kNearMiss,
                       French,
                       {false, false},
                       {LineTest::position, LineTest::velocity},
                       MotionKind::varied,
                       std::nullopt,
                       {"Le mouvement est varié", "Il  n'y a pas de lois simples", "", "", "", ""},
                       5},
        EvaluationCase{"AllPositionsOffAsksNothingAndStartsFromRest",
                       kFromRest,
                       Italian,
                       {},
                       {},
                       MotionKind::uniformlyAccelerated,
                       Law{2, 0, 0},
                       {"Il moto è uniformemente accelerato", "LEGGI del MOTO",
                        "a = cost              a  = (2.0 ± 0.1)(cm/s²)", "v = a.t ", "s = ½.a.t²", hidden},
                       10},
        EvaluationCase{"HundredthsErrorOfTheAccelerationGivesTwoDecimals",
                       kAccelerated,
                       Italian,
                       {},
                       {},
                       MotionKind::uniformlyAccelerated,
                       Law{2, 2, 1},
                       {"Il moto è uniformemente accelerato", "LEGGI del MOTO",
                        "a = cost              a  = (2.00 ± 0.03)(m/s²)",
                        "v = v0 + a.t         v0 = (2.00 ± 0.05)(m/s)", "s = s0 + v0.t + ½.a.t²",
                        "s0 = (1.00 ± 0.03)(m)"},
                       12},
        EvaluationCase{"CubicMotionIsVaried",
                       {{0, 1, 8, 27, 64, 125}, {}, 0.1F, 0, false},
                       Italian,
                       {},
                       {},
                       MotionKind::varied,
                       std::nullopt,
                       {"Il moto è vario", "Non esistono leggi semplici", "", "", "", ""},
                       5},
        EvaluationCase{"TimesRunningBackwardsStillGiveAPositiveError",
                       {{16, 9, 4, 1, 0}, {4, 3, 2, 1, 0}, 0.1F, 0, false},
                       Italian,
                       {},
                       {},
                       MotionKind::uniformlyAccelerated,
                       Law{2, 0, 0},
                       {"Il moto è uniformemente accelerato", "LEGGI del MOTO",
                        "a = cost              a  = (2.0 ± 0.1)(cm/s²)", "v = a.t ", "s = ½.a.t²", hidden},
                       10}),
    [](const testing::TestParamInfo<EvaluationCase>& p) { return std::string(p.param.name); });

// An evaluation with no callback is given `{}`; kAccelerated asks nothing.
TEST(EvaluationTest, WritesTheEightLinesAndTheAccelerationError)
{
    MotionRecord r = makeMotion(kAccelerated);
    evaluateConclusions(r, Italian, {});
    EXPECT_NEAR(r.meanAccelerationError, 0.034F, 1e-5);
    // The layout of the eight lines, also read by `lawTexts` below: kind, heading, then s0, v0 and
    // a, then their errors in the same order. The mean acceleration error 0.034 is written " ±
    // 0.03".
    EXPECT_EQ(r.conclusionLines, (std::array<std::string, 8>{"Il moto è uniformemente accelerato", "LEGGI del MOTO",
                                                             "1.00", "2.00", "2.00", " ± 0.03", " ± 0.05",
                                                             " ± 0.03"}));

    // Unknown errors: no " ± " part at all.
    MotionRecord unknown = makeMotion({{1, 4, 9, 16, 25}, {}, 0, 0, false});
    evaluateConclusions(unknown, Italian, {});
    for (std::size_t line = 5; line < 8; ++line) {
        EXPECT_EQ(unknown.conclusionLines[line], "") << line;
    }
}

TEST(EvaluationTest, KeepsTheRowsOutsideTheBandUntilTheMotionChanges)
{
    MotionRecord r = makeMotion(kNearMiss);
    // Answering yes to the position question stops there. Only the position test runs, on six
    // points, and row 3 (the 6.7) is outside, numbered from 1.
    Conclusions c = evaluateConclusions(r, English, [](const LineQuestion&) { return true; });
    EXPECT_EQ(r.positionExceptionRows, std::vector<int>{3});
    EXPECT_TRUE(r.velocityExceptionRows.empty()) << "the velocity test did not run";
    ASSERT_EQ(c.tests.size(), 1U);
    EXPECT_EQ(c.tests[0].points, 6);
    EXPECT_FLOAT_EQ(c.tests[0].check.widestBand, 0.2F);

    // Refusing reruns into the velocity test, which uses one point fewer (5). Its rows 2 and 3 are
    // outside, and the position rows are still {3}.
    c = evaluateConclusions(r, English, [](const LineQuestion&) { return false; });
    EXPECT_EQ(r.positionExceptionRows, std::vector<int>{3}) << "kept whatever the answer";
    EXPECT_EQ(r.velocityExceptionRows, (std::vector<int>{2, 3}));
    ASSERT_EQ(c.tests.size(), 2U);
    EXPECT_EQ(c.tests[1].test, LineTest::velocity);
    EXPECT_EQ(c.tests[1].points, 5);

    // Three or more outside: every one of them is kept.
    MotionRecord fromRest = makeMotion(kFromRest);
    // kFromRest puts all six positions outside and asks nothing, so all six rows are kept.
    evaluateConclusions(fromRest, English, {});
    EXPECT_EQ(fromRest.positionExceptionRows, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(fromRest.velocityExceptionRows.empty());

    // A new motion empties them.
    acceptTypedMotion(r);
    EXPECT_TRUE(r.positionExceptionRows.empty());
    EXPECT_TRUE(r.velocityExceptionRows.empty());
}

TEST(EvaluationTest, RefusesAnUnconfirmedMotionWithoutTouchingIt)
{
    MotionRecord r = makeMotion(kNearMiss);
    // Not confirmed, so the evaluation must return `refused` with the record as set here. `lawV0`
    // = 7 is the value checked for being left alone.
    r.dataConfirmed = false;
    r.lawV0 = 7.0F;
    const Conclusions result = evaluateConclusions(r, Italian, [](const LineQuestion&) {
        ADD_FAILURE() << "asked about an unconfirmed motion";
        return true;
    });
    EXPECT_EQ(result.outcome, Outcome::refused);
    EXPECT_FALSE(r.conclusionsReady);
    EXPECT_EQ(r.lawV0, 7.0F);
    EXPECT_EQ(r.conclusionLines[0], "");
}

TEST(EvaluationTest, TooFewPointsAreStatedWithoutNumbersGoingWrong)
{
    struct Few {
        const char* name;
        TypedMotion motion;
    };
    for (const Few& few : {Few{"two positions", {{0, 1}, {}, 0, 0, false}}, Few{"one position", {{5}, {}, 0, 0, false}},
                           Few{"velocities at one time", {{0, 1, 3}, {0, 1, 0}, 0.1F, 0, false}}}) {
        MotionRecord r = makeMotion(few.motion);
        // The kind is set to uniform first, so the check below sees it overwritten with varied.
        r.motionKind = static_cast<std::uint8_t>(MotionKind::uniform);
        const Conclusions result = evaluateConclusions(r, English, [&](const LineQuestion&) {
            ADD_FAILURE() << few.name << ": asked";
            return true;
        });
        EXPECT_EQ(result.outcome, Outcome::tooFewPoints) << few.name;
        EXPECT_EQ(result.panel.labels[0].text, "Too few points to classify the motion") << few.name;
        EXPECT_EQ(r.motionKind, static_cast<std::uint8_t>(MotionKind::varied)) << few.name;
        EXPECT_TRUE(r.conclusionsReady) << few.name;
        EXPECT_EQ(r.conclusionLines[0], result.panel.labels[0].text) << few.name;
        // Too few points must still leave every law value a finite number, not NaN or infinity.
        for (float value : {r.lawA, r.lawV0, r.lawS0, r.meanAccelerationError}) {
            EXPECT_TRUE(std::isfinite(value)) << few.name;
        }
    }
}

TEST(EvaluationTest, UsesTheRowsOfTheMotionsSource)
{
    // A time law of five positions on a line; rows 6..8 still hold an older,
    // longer motion typed by hand.
    MotionRecord r = makeMotion({{2, 5, 8, 11, 14, 50, 0, 90}, {}, 0, 0, false});
    // The motion is accepted with 5 rows, then the typed count is raised to 8 over the older
    // values. `lawRowCount` and `sourceTimeLaw` make the evaluation read only the first five,
    // which lie on a line: s0 = 2, no question.
    r.rowCount = 5;
    acceptTypedMotion(r);
    r.rowCount = 8;
    r.lawRowCount = 5;
    r.sourceTimeLaw = true;
    const Conclusions result = evaluateConclusions(r, Italian, [](const LineQuestion&) {
        ADD_FAILURE() << "asked about rows of another motion";
        return false;
    });
    EXPECT_EQ(result.outcome, Outcome::classified);
    EXPECT_EQ(r.rowCount, 8) << "reading the motion leaves the typed count alone";
    EXPECT_EQ(r.motionKind, static_cast<std::uint8_t>(MotionKind::uniform));
    EXPECT_NEAR(r.lawS0, 2.0F, 1e-4);
}

TEST(EvaluationTest, HugeValuesOfAFileKeepTheLawFinite)
{
    // Every position misses the (flat) position line; the velocity line holds
    // with a slope near the float limit.
    MotionRecord r;
    // Three rows at t = 0, 1 and 10, each at position 1. Only row 2 has a velocity, 3e38, which is
    // near the float maximum.
    r.rowCount = 3;
    const float times[] = {0, 1, 10};
    for (int i = 1; i <= 3; ++i) {
        r.setCell(C::position, i, "1", 1.0F);
        r.setCell(C::time, i, "", times[i - 1]);
    }
    r.setCell(C::velocity, 2, "", 3e38F);
    r.setCell(C::velocityTime, 2, "", 1.0F);
    r.setCell(C::velocityTimeError, 1, "", 1.0F);
    r.setCell(C::velocityTimeError, 2, "", 1.0F);
    // The velocity fit is set directly rather than computed, so the evaluation starts from these
    // values.
    r.velocityLineFit = {0.0F, 3e38F, 0.0F, 100.0F};
    r.dataConfirmed = true;
    evaluateConclusions(r, Italian, {});
    EXPECT_EQ(r.motionKind, static_cast<std::uint8_t>(MotionKind::uniformlyAccelerated));
    EXPECT_TRUE(std::isfinite(r.meanAccelerationError));
    EXPECT_TRUE(std::isfinite(r.lawS0));
    // The acceleration text must not print an infinity.
    EXPECT_EQ(r.conclusionLines[2].find("inf"), std::string::npos) << r.conclusionLines[2];
}

// The print page writes the laws from the record alone.
TEST(LawTextsTest, FollowTheRecordsLinesAndSignificance)
{
    MotionRecord r;
    r.setUnits(true);
    r.conclusionLines = {"k", "t", "0.50", "1.2", "3", " ± 0.10", " ± 0.1", " ± 1"};
    r.motionKind = static_cast<std::uint8_t>(MotionKind::uniformlyAccelerated);
    r.meanPositionError = 0.5F;
    r.meanVelocityError = 0.1F;
    // v0 = -0.1002 is just beyond its error of 0.1, so v0 is written. s0 = 0.5 is not beyond its
    // error of 0.5, so the position law has no s0.
    r.lawV0 = -0.1002F; // just above its error and the threshold
    r.lawS0 = 0.5F;     // below 0.5 + threshold
    EXPECT_EQ(lawTexts(r), (std::vector<std::string>{"a = cost              a  = (3 ± 1)(m/s²)",
                                                     "v = v0 + a.t         v0 = (1.2 ± 0.1)(m/s)",
                                                     "s = v0.t + ½.a.t²"}));
    // Now s0 is beyond its error and v0 is not. s0 is printed from its stored text "0.50", not
    // from the negative value.
    r.lawS0 = -0.5002F;
    r.lawV0 = 0.1F;
    EXPECT_EQ(lawTexts(r), (std::vector<std::string>{"a = cost              a  = (3 ± 1)(m/s²)", "v = a.t ",
                                                     "s = s0 + ½.a.t²", "s0 = (0.50 ± 0.10)(m)"}));
    r.motionKind = static_cast<std::uint8_t>(MotionKind::varied);
    EXPECT_TRUE(lawTexts(r).empty());
}

// One line check. Each point row has its x, y and two errors, `exceptionRows` is numbered from 1,
// and `exceptions` holds the expected predicted value and band ends.
struct LineCase {
    const char* name;
    std::vector<float> x, y, xError, yError;
    float slope;
    float intercept;
    LineTest test;
    int language;
    bool answer;
    bool withinErrors;
    std::vector<int> exceptionRows;
    std::optional<PanelTexts> asked; // the panel beside the question, when asked
    std::vector<LineException> exceptions;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineCheckTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineCheckTest, BandsExceptionsAndQuestion)
{
    const LineCase& c = GetParam();
    int questions = 0;
    // The last argument before the test is the number of points to use, here all of them.
    const LineCheck check = checkLineWithinErrors({c.x, c.y, c.xError, c.yError}, c.slope, c.intercept,
                                                  static_cast<int>(c.x.size()), c.test, c.language,
                                                  [&](const LineQuestion&) {
                                                      ++questions;
                                                      return c.answer;
                                                  });
    EXPECT_EQ(check.withinErrors, c.withinErrors);
    EXPECT_EQ(check.exceptionRows, c.exceptionRows);
    EXPECT_EQ(questions, c.asked ? 1 : 0);
    ASSERT_EQ(check.question.has_value(), c.asked.has_value());
    if (!c.asked) {
        return;
    }
    const LineQuestion& q = *check.question;
    EXPECT_EQ(q.labels, *c.asked);
    // The question panel is 12 units high for two exceptions and 8 for one.
    EXPECT_EQ(q.panelHeightUnits, c.exceptions.size() == 2 ? 12 : 8);
    EXPECT_EQ(q.panelWidthUnits, 65);
    ASSERT_EQ(q.exceptions.size(), c.exceptions.size());
    for (std::size_t i = 0; i < c.exceptions.size(); ++i) {
        EXPECT_EQ(q.exceptions[i].row, c.exceptions[i].row);
        EXPECT_FLOAT_EQ(q.exceptions[i].predicted, c.exceptions[i].predicted);
        EXPECT_FLOAT_EQ(q.exceptions[i].low, c.exceptions[i].low);
        EXPECT_FLOAT_EQ(q.exceptions[i].high, c.exceptions[i].high);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCheckTest,
    testing::Values(
        LineCase{"PredictionWithinTheSmallestBand", {0, 1, 2}, {0, 1, 2}, {0, 0, 0}, {0, 0, 0}, 1, 0.00005F,
                 LineTest::position, Italian, false, true, {}, std::nullopt, {}},
        LineCase{"PredictionBeyondTheSmallestBandEverywhere", {0, 1, 2}, {0, 1, 2}, {0, 0, 0}, {0, 0, 0}, 1,
                 0.00015F, LineTest::position, Italian, true, false, {1, 2, 3}, std::nullopt, {}},
        LineCase{"PointOnItsBandsEdgeIsInside", {0, 1}, {0, 2}, {0, 0}, {0, 0.5F}, 2.5F, 0, LineTest::position,
                 Italian, false, true, {}, std::nullopt, {}},
        LineCase{"OneOffWithZeroErrorsShowsEqualEnds",
                 {0, 1, 2},
                 {0, 1, 2.5F},
                 {0, 0, 0},
                 {0, 0, 0},
                 1,
                 0,
                 LineTest::position,
                 Italian,
                 true,
                 true,
                 {3},
                 PanelTexts{"Esiste una proporzionalità diretta per tutte le coppie di valori ",
                            " spazio - tempo, tranne: ",
                            "nella numero   3la proporzionalità dà un valore di   2.00",
                            " mentre i dati sperimentali ammettono valori tra   2.50 e   2.50", "", ""},
                 {{3, 2.0F, 2.5F, 2.5F}}},
        LineCase{"TwoOffOnAFallingVelocityLineRefused",
                 {0, 1, 2, 3},
                 {0, -1.5F, -2, -2.5F},
                 {0.1F, 0.1F, 0.1F, 0.1F},
                 {0.1F, 0.1F, 0.1F, 0.1F},
                 -1,
                 0,
                 LineTest::velocity,
                 English,
                 false,
                 false,
                 {2, 4},
                 PanelTexts{"We have a direct proportionality for on the couples of values ", "speed - time, except: ",
                            "in the number   2the proportionality give a value of  -1.00",
                            " while the experimental data accept values between  -1.70 and  -1.30",
                            "in the number   4the proportionality give a value of  -3.00",
                            " while the experimental data accept values between  -2.70 and  -2.30"},
                 {{2, -1.0F, -1.7F, -1.3F}, {4, -3.0F, -2.7F, -2.3F}}},
        LineCase{"FrenchQuestionPanel",
                 {0, 1, 2},
                 {0, 1, 2.5F},
                 {0, 0, 0},
                 {0.2F, 0.2F, 0.2F},
                 1,
                 0,
                 LineTest::position,
                 French,
                 true,
                 true,
                 {3},
                 PanelTexts{"On a un proportionnalité directe pour tous les couples des valeurs ",
                            "espace - time sauf: ", "dans la numéro   3la proportionnalité donne une valeur de   2.00",
                            " tandis que les données expérimentaux acceptent valeurs entre   2.30 et   2.70", "", ""},
                 {{3, 2.0F, 2.3F, 2.7F}}}),
    [](const testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

TEST(LineCheckTest, AsksTheQuestionInTheLanguage)
{
    std::string asked;
    const std::vector<float> x{0, 1, 2}, y{0, 1, 3}, zero{0, 0, 0};
    // y = 3 at x = 2 misses the line s = t by 1; the test captures the Italian question text.
    checkLineWithinErrors({x, y, zero, zero}, 1, 0, 3, LineTest::position, Italian, [&](const LineQuestion& q) {
        asked = q.text;
        return false;
    });
    EXPECT_EQ(asked, "Consideri le differenze contenute nell'errore?");
}

} // namespace
} // namespace quivela::conclusions
