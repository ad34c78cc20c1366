/*
 * Tests each point against the line within a band built from both of its errors, records every row
 * outside and details the first two. No row outside passes and three or more fail. With one or
 * two, a question is built and put to the student through `ask`, whose answer decides.
 */
#include "conclusions/line_check.h"

#include <algorithm>
#include <cmath>

#include "motion/derived.h"
#include "motion/numbers.h"
#include "texts/conclusion_texts.h"

namespace quivela::conclusions {

namespace {

// Caps both the exceptions detailed in a question and how many misses may still be asked about.
constexpr std::size_t kMaxExceptionsAsked = 2;

double at(std::span<const float> column, int i) { return static_cast<double>(column[static_cast<std::size_t>(i)]); }

LineQuestion makeQuestion(const std::vector<LineException>& exceptions, LineTest test, int language)
{
    LineQuestion question;
    question.test = test;
    question.text = text(texts::kWithinErrorQuestion, language);
    question.exceptions = exceptions;
    question.labels[0] = text(texts::kProportionalityForAllPairs, language);
    question.labels[1] =
        text(test == LineTest::position ? texts::kPositionPairsExcept : texts::kVelocityPairsExcept, language);
    for (std::size_t k = 0; k < exceptions.size(); ++k) {
        const LineException& e = exceptions[k];
        // Each exception fills two labels after the two headings, so a second exception reaches
        // label 5, the last of kPanelLabels.
        question.labels[2 + 2 * k] = text(texts::kInTheNumber, language) + intText(e.row, 3) +
                                     text(texts::kProportionalityGives, language) + fixText(e.predicted, 6, 2);
        question.labels[3 + 2 * k] = text(texts::kExperimentalBetween, language) + fixText(e.low, 6, 2) +
                                     text(texts::kAnd, language) + fixText(e.high, 6, 2);
    }
    question.panelHeightUnits = exceptions.size() > 1 ? 12 : 8;
    return question;
}

} // namespace

LineCheck checkLineWithinErrors(const LineColumns& columns, float slope, float intercept, int count, LineTest test,
                                int language, const AskQuestion& ask)
{
    // Clamping to the shortest column keeps every read inside all four spans.
    const auto available = std::min({columns.x.size(), columns.y.size(), columns.xError.size(), columns.yError.size()});
    count = std::clamp(count, 0, static_cast<int>(available));
    const double m = slope;
    const double q = intercept;
    const double epsilon = kEpsilon;

    LineCheck check;
    std::vector<LineException> exceptions;
    for (int i = 0; i < count; ++i) {
        const double y = at(columns.y, i);
        // With ey = 0.1, slope 2 and ex = 0.05 the band is 0.1 + 0.1 = 0.2. The floor applies to
        // the test and the stored widths, while an exception reports the unfloored band.
        const double shownBand = std::abs(at(columns.yError, i)) + std::abs(m * at(columns.xError, i));
        const double band = shownBand < epsilon ? epsilon : shownBand;
        const auto stored = static_cast<float>(band);
        // The first band seeds the minimum; the default 0 would otherwise always win.
        check.narrowestBand = i == 0 ? stored : std::min(check.narrowestBand, stored);
        check.widestBand = std::max(check.widestBand, stored);
        const double predicted = m * at(columns.x, i) + q;
        // Strict comparisons, so a point exactly on its band's edge is inside.
        if (predicted > y + band || predicted < y - band) {
            check.exceptionRows.push_back(i + 1);
            if (exceptions.size() < kMaxExceptionsAsked) {
                exceptions.push_back({i + 1, static_cast<float>(predicted), static_cast<float>(y - shownBand),
                                      static_cast<float>(y + shownBand)});
            }
        }
    }
    if (check.exceptionRows.empty()) {
        check.withinErrors = true;
        return check;
    }
    if (check.exceptionRows.size() > kMaxExceptionsAsked) {
        return check;
    }
    check.question = makeQuestion(exceptions, test, language);
    // Without `ask` the answer is false and the test fails.
    check.answer = ask ? ask(*check.question) : false;
    check.withinErrors = check.answer;
    return check;
}

} // namespace quivela::conclusions
