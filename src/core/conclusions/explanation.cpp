/*
 * Retells an evaluation as sentences, from the Conclusions result and the record as that
 * evaluation left it. After naming the deciding test, it walks the test runs in order. For each
 * run it states the compared line, its band, the points outside with the student's answer, the
 * worst-line verdict and R², and it ends with the kind. Templates are picked per language and
 * filled by fillText, and numbers carry four significant digits.
 */
#include "conclusions/explanation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "motion/derived.h"
#include "motion/numbers.h"
#include "motion/worst_lines.h"
#include "texts/explanation_texts.h"

namespace quivela::conclusions {

namespace {

constexpr int kDigits = 4;

std::string number(double value) { return significantText(value, kDigits); }

// "(cm/s)" as it reads in a sentence: "cm/s".
std::string unitWord(std::string_view label)
{
    // Strips one pair of parentheses only when they enclose the whole label: "(cm/s)" gives
    // "cm/s", "cm" stays as it is.
    if (label.size() >= 2 && label.front() == '(' && label.back() == ')') {
        label = label.substr(1, label.size() - 2);
    }
    return std::string(label);
}

std::string withUnit(double value, const std::string& unit) { return number(value) + " " + unit; }

// "3", "3 and 5", "2, 5 and 7"
std::string rowList(const std::vector<int>& rows, int language)
{
    // For rows {2, 5, 7} the separators are ", " and then kListAnd before the last; one row gets
    // none, and no rows give an empty text.
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            list += i + 1 == rows.size() ? text(texts::kListAnd, language) : ", ";
        }
        list += std::to_string(rows[i]);
    }
    return list;
}

bool allEqual(std::span<const float> values)
{
    // True for an empty or one-element span, since no adjacent pair differs.
    return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

// Holds references into the record, so it must not outlive the MotionRecord quantityOf read.
struct Quantity {
    std::string_view letter;
    MotionColumn column;
    const std::string& unit;      // of the values
    const std::string& slopeUnit; // of the line's slope
    const FitQuality& quality;
};

Quantity quantityOf(const MotionRecord& m, LineTest test)
{
    if (test == LineTest::position) {
        return {"s", MotionColumn::position, m.lengthUnit, m.velocityUnit, m.positionLineQuality};
    }
    return {"v", MotionColumn::velocity, m.velocityUnit, m.accelerationUnit, m.velocityLineQuality};
}

void explainBand(std::vector<std::string>& out, const TestRun& run, const std::string& unit, int language)
{
    const bool position = run.test == LineTest::position;
    // Bands are floored at kEpsilon, so a widest band not above it means every band sat on the
    // floor or no point was tested.
    if (run.check.widestBand <= kEpsilon) {
        out.push_back(fillText(pick(texts::kSmallestBand, language), {withUnit(kEpsilon, unit)}));
        return;
    }
    const std::string narrowest = withUnit(run.check.narrowestBand, unit);
    const std::string widest = withUnit(run.check.widestBand, unit);
    // Compared as printed text, so bands that agree to four significant digits read as one;
    // otherwise only the widest carries the unit.
    if (narrowest == widest) {
        out.push_back(
            fillText(pick(position ? texts::kBandOfPositions : texts::kBandOfVelocities, language), {widest}));
    } else {
        out.push_back(fillText(pick(position ? texts::kBandsOfPositions : texts::kBandsOfVelocities, language),
                               {number(run.check.narrowestBand), widest}));
    }
}

void explainOutside(std::vector<std::string>& out, const TestRun& run, int language)
{
    const auto& rows = run.check.exceptionRows;
    const std::string points = std::to_string(run.points);
    if (rows.empty()) {
        out.push_back(fillText(pick(texts::kAllInside, language), {points}));
        return;
    }
    out.push_back(fillText(pick(rows.size() == 1 ? texts::kOneOutside : texts::kSomeOutside, language),
                           {points, std::to_string(rows.size()), rowList(rows, language)}));
    // Exceptions without a question mean three or more points were outside, which failed the test
    // without asking.
    if (!run.check.question) {
        out.push_back(text(texts::kTooManyOutside, language));
        return;
    }
    const bool yes = run.check.answer;
    out.push_back(text(yes ? texts::kAnsweredYes : texts::kAnsweredNo, language));
    // For positions the answer chose between a uniform motion and a velocity test; for velocities,
    // between an accelerated and a varied motion.
    if (run.test == LineTest::position) {
        out.push_back(text(yes ? texts::kNoWouldTestVelocities : texts::kYesWouldBeUniform, language));
    } else {
        out.push_back(text(yes ? texts::kNoWouldBeVaried : texts::kYesWouldBeAccelerated, language));
    }
}

void explainWorstLines(std::vector<std::string>& out, const WorstLines& lines, const std::string& slopeUnit,
                       int language)
{
    switch (lines.result) {
    case WorstLinesResult::found: {
        // Ordered so the range reads low to high, whichever line is steeper.
        const double low = std::min(lines.steepest.c1, lines.shallowest.c1);
        const double high = std::max(lines.steepest.c1, lines.shallowest.c1);
        out.push_back(fillText(pick(texts::kLinesPassEveryBox, language), {number(low), withUnit(high, slopeUnit)}));
        break;
    }
    case WorstLinesResult::noLine: out.push_back(text(texts::kNoLinePassesEveryBox, language)); break;
    case WorstLinesResult::unknownErrors: out.push_back(text(texts::kNoErrorBoxes, language)); break;
    case WorstLinesResult::anySlope: out.push_back(text(texts::kLinesOfAnySlope, language)); break;
    }
}

} // namespace

std::vector<std::string> explainConclusions(const MotionRecord& m, const Conclusions& conclusions, int language)
{
    std::vector<std::string> out;
    if (conclusions.outcome == Outcome::refused) {
        return out;
    }
    if (conclusions.outcome == Outcome::tooFewPoints) {
        out.push_back(text(texts::kTooFewToTest, language));
        return out;
    }
    const auto kind = static_cast<MotionKind>(m.motionKind);
    // A uniform motion was settled by the position test; an accelerated or varied one by the
    // velocity test that followed.
    out.push_back(text(kind == MotionKind::uniform ? texts::kDecidedByPositions : texts::kDecidedByVelocities,
                       language));
    for (const TestRun& run : conclusions.tests) {
        const bool position = run.test == LineTest::position;
        const Quantity q = quantityOf(m, run.test);
        out.push_back(fillText(pick(position ? texts::kPositionsCompared : texts::kVelocitiesCompared, language),
                               {lineLawText(q.letter, run.intercept, run.slope), std::to_string(run.points)}));
        explainBand(out, run, unitWord(q.unit), language);
        explainOutside(out, run, language);
        // Worst lines are computed from the record here, not stored in the run.
        explainWorstLines(out, position ? positionWorstLines(m) : velocityWorstLines(m), unitWord(q.slopeUnit),
                          language);
        // Without an R², the undefined sentence appears only when the run's tested values from
        // index 0, capped at kMotionRows, are all equal.
        if (q.quality.r2) {
            out.push_back(fillText(pick(texts::kLineR2, language), {fixText(*q.quality.r2, 0, 4)}));
        } else if (allEqual(std::span<const float>(m.cellValue[columnIndex(q.column)])
                                .first(static_cast<std::size_t>(std::clamp(run.points, 0, kMotionRows))))) {
            out.push_back(text(texts::kLineR2Undefined, language));
        }
    }
    out.push_back(text(kind == MotionKind::uniform                ? texts::kSoUniform
                       : kind == MotionKind::uniformlyAccelerated ? texts::kSoAccelerated
                                                                  : texts::kSoVaried,
                       language));
    return out;
}

} // namespace quivela::conclusions
