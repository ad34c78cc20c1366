/*
 * Classifies a confirmed motion by testing its positions against their fitted line and, only when
 * that fails, its velocities against theirs. A passing position test gives a uniform motion, a
 * passing velocity test a uniformly accelerated one, and any other outcome a varied one.
 * evaluateConclusions writes the law, the rows outside each band and the eight conclusion lines
 * into the record, then builds the panel. lawTexts reads those stored lines, not the numbers, so
 * it shows values as rounded and cut there. Each question a line check asks is appended to the
 * result through the recording wrapper.
 */
#include "conclusions/conclusions.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "motion/derived.h"
#include "motion/numbers.h"
#include "texts/conclusion_texts.h"

namespace quivela::conclusions {

namespace {

using C = MotionColumn;
constexpr double kEps = static_cast<double>(kEpsilon);

// Indexes of the conclusion lines.
enum Line : std::size_t { KindLine, TitleLine, S0Line, V0Line, ALine, S0ErrorLine, V0ErrorLine, AErrorLine };

std::span<const float> column(const MotionRecord& m, C c) { return m.cellValue[columnIndex(c)]; }

// A law term counts only when its size beats its error by at least kEps: a coefficient of 0.5 with
// an error of 0.5 is not significant, and lawTexts then uses the form without it.
bool significant(float coefficient, float error)
{
    return std::abs(static_cast<double>(coefficient)) >= std::abs(static_cast<double>(error)) + kEps;
}

// A one- or two-point motion, or velocities that span no time, cannot give an
// acceleration error: there is nothing to classify.
bool tooFewPoints(const MotionRecord& m, int n)
{
    if (n < 3) {
        return true;
    }
    // The time from velocity row 1 to row n - 1; the negated test treats both a zero and a NaN
    // span as nothing to classify.
    const double span =
        static_cast<double>(m.value(C::velocityTime, n - 1)) - static_cast<double>(m.value(C::velocityTime, 1));
    return !(std::abs(span) > 0.0);
}

// Decimals that suit an acceleration known within `error`.
int accelerationDecimals(float error, int fallback)
{
    // Multiplies by ten until the error reaches 0.9, counting the steps: 0.03 becomes 0.3, then 3,
    // giving 2 decimals. An error of 0.9 or more gives 0, and a zero or NaN error keeps
    // `fallback`.
    double x = std::abs(static_cast<double>(error));
    if (!(x > kEps)) {
        return fallback;
    }
    int decimals = 0;
    while (x < 0.9) {
        x *= 10.0;
        ++decimals;
    }
    return decimals;
}

// Averages s - v0·t - a·t²/2 over position rows 1 to n, so lawV0 and lawA must already hold the
// new law; with a = 2 and v0 = 1, a point at t = 2, s = 7 contributes 7 - 2 - 4 = 1.
float meanInitialPosition(const MotionRecord& m, int n)
{
    const double v0 = m.lawV0;
    const double halfA = static_cast<double>(m.lawA) / 2.0;
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double t = m.value(C::time, i);
        sum += static_cast<double>(m.value(C::position, i)) - v0 * t - halfA * t * t;
    }
    return finiteFloat(sum / n);
}

// With no `ask` the answer is false, which fails the test. The lambda keeps references to both
// arguments, so it must not outlive them.
AskQuestion recording(const AskQuestion& ask, std::vector<AskedQuestion>& questions)
{
    return [&ask, &questions](const LineQuestion& question) {
        const bool answer = ask ? ask(question) : false;
        questions.push_back({question.test, question.exceptions, answer});
        return answer;
    };
}

// Every line is overwritten, so an empty entry clears what an older evaluation left.
void writeLines(MotionRecord& m, const std::array<std::string, 8>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m.conclusionLines[i] = cutText(lines[i], kMessageLineCapacity);
    }
}

std::string withError(float error, int decimals) { return std::string(texts::kPlusMinus) + fixText(error, 2, decimals); }

} // namespace

// Joins label texts to the stored value and error lines. An accelerated motion gives three laws,
// or four when s0 is significant and its value is added; any other stored kind gives none.
std::vector<std::string> lawTexts(const MotionRecord& m)
{
    const auto& line = m.conclusionLines;
    const std::string close(texts::kCloseBracket);
    const bool s0 = significant(m.lawS0, m.meanPositionError);
    const bool v0 = significant(m.lawV0, m.meanVelocityError);
    const std::string s0Value = std::string(texts::kInitialPosition) + line[S0Line] + line[S0ErrorLine] + close +
                                m.lengthUnit;
    std::vector<std::string> laws;
    switch (static_cast<MotionKind>(m.motionKind)) {
    case MotionKind::uniform:
        laws.push_back(std::string(texts::kUniformVelocityLaw) + line[V0Line] + line[V0ErrorLine] + close +
                       m.velocityUnit);
        laws.push_back(s0 ? std::string(texts::kUniformPositionLaw) + line[S0Line] + line[S0ErrorLine] + close +
                                m.lengthUnit
                          : std::string(texts::kUniformPositionThroughOrigin));
        break;
    case MotionKind::uniformlyAccelerated:
        laws.push_back(std::string(texts::kConstantAccelerationLaw) + line[ALine] + line[AErrorLine] + close +
                       m.accelerationUnit);
        if (v0) {
            laws.push_back(std::string(texts::kVelocityLaw) + line[V0Line] + line[V0ErrorLine] + close +
                           m.velocityUnit);
            laws.emplace_back(s0 ? texts::kPositionLaw : texts::kPositionWithoutS0Law);
        } else {
            laws.emplace_back(texts::kVelocityFromRestLaw);
            laws.emplace_back(s0 ? texts::kPositionFromRestLaw : texts::kPositionFromRestAtOriginLaw);
        }
        if (s0) {
            laws.push_back(s0Value);
        }
        break;
    case MotionKind::varied:
        break;
    }
    return laws;
}

Conclusions evaluateConclusions(MotionRecord& m, int language, const AskQuestion& ask)
{
    Conclusions result;
    if (!m.dataConfirmed) {
        return result;
    }
    // The positions of the motion in the record: a time law, a simulation or a
    // file may hold fewer rows than were last typed, and rows past their count
    // belong to an older motion.
    const int n = std::clamp(m.sourceRowCount(), 0, kMotionRows);
    std::array<std::string, 8> lines{};
    // Cleared before the early return so no result keeps rows from an older evaluation.
    m.positionExceptionRows.clear();
    m.velocityExceptionRows.clear();

    // Only the kind line is filled; the other seven are written empty, and no test or question is
    // recorded.
    if (tooFewPoints(m, n)) {
        result.outcome = Outcome::tooFewPoints;
        lines[KindLine] = text(texts::kTooFewPoints, language);
        m.motionKind = static_cast<std::uint8_t>(MotionKind::varied);
        writeLines(m, lines);
        result.panel.labels[0].text = m.conclusionLines[KindLine];
        result.panel.heightUnits = 5;
        m.conclusionsReady = true;
        return result;
    }

    result.outcome = Outcome::classified;
    const AskQuestion asking = recording(ask, result.questions);
    auto kind = MotionKind::uniform;
    int aDecimals = 0;

    const LineColumns positions{column(m, C::time), column(m, C::position), column(m, C::timeError),
                                column(m, C::positionError)};
    const LineCheck positionCheck = checkLineWithinErrors(positions, m.positionLineFit.c1, m.positionLineFit.c0, n,
                                                          LineTest::position, language, asking);
    m.positionExceptionRows = positionCheck.exceptionRows;
    result.tests.push_back({LineTest::position, m.positionLineFit.c1, m.positionLineFit.c0, n, positionCheck});
    if (positionCheck.withinErrors) {
        m.lawA = 0.0F;
        m.lawV0 = m.positionLineFit.c1;
        m.lawS0 = m.positionLineFit.c0;
    } else {
        kind = MotionKind::uniformlyAccelerated;
        const LineColumns velocities{column(m, C::velocityTime), column(m, C::velocity),
                                     column(m, C::velocityTimeError), column(m, C::velocityError)};
        // Velocities are tested on n - 1 points, the rows whose time span tooFewPoints checked.
        const LineCheck velocityCheck = checkLineWithinErrors(velocities, m.velocityLineFit.c1, m.velocityLineFit.c0,
                                                              n - 1, LineTest::velocity, language, asking);
        m.velocityExceptionRows = velocityCheck.exceptionRows;
        result.tests.push_back(
            {LineTest::velocity, m.velocityLineFit.c1, m.velocityLineFit.c0, n - 1, velocityCheck});
        // A varied motion leaves lawA, lawV0 and lawS0 unchanged; their lines are still formatted,
        // but lawTexts shows no law.
        if (!velocityCheck.withinErrors) {
            kind = MotionKind::varied;
        } else {
            m.lawA = m.velocityLineFit.c1;
            m.lawV0 = m.velocityLineFit.c0;
            // From the first and the last velocity point; an error has no sign,
            // also for a file whose times run backwards.
            const double span =
                std::abs(static_cast<double>(m.value(C::velocityTime, n - 1)) - m.value(C::velocityTime, 1));
            const double timeErrors =
                static_cast<double>(m.value(C::velocityTimeError, n - 1)) + m.value(C::velocityTimeError, 1);
            // The error is 2·(|a|·(first + last time error) + mean velocity error) / span: with a
            // = 2, time errors 0.01 each, velocity error 0.1 and a span of 2, it is 2·(0.04 +
            // 0.1)/2 = 0.14, giving 1 decimal.
            m.meanAccelerationError =
                finiteFloat(2.0 * (std::abs(static_cast<double>(m.lawA)) * timeErrors + m.meanVelocityError) / span);
            aDecimals = accelerationDecimals(m.meanAccelerationError, m.accelerationDecimals);
            // s0 comes from the positions, not from the velocity fit, so it must follow the two
            // assignments above.
            m.lawS0 = meanInitialPosition(m, n);
        }
    }
    m.motionKind = static_cast<std::uint8_t>(kind);

    lines[KindLine] = text(kind == MotionKind::uniform                ? texts::kUniformMotion
                           : kind == MotionKind::uniformlyAccelerated ? texts::kAcceleratedMotion
                                                                      : texts::kVariedMotion,
                           language);
    lines[TitleLine] = text(kind == MotionKind::varied ? texts::kNoSimpleLaws : texts::kLawsOfMotion, language);
    lines[ALine] = fixText(m.lawA, 2, aDecimals);
    lines[V0Line] = fixText(m.lawV0, 2, m.velocityDecimals);
    lines[S0Line] = fixText(m.lawS0, 2, m.positionDecimals);
    // Unknown errors leave the error lines empty, so the laws print without a ± part.
    if (m.positionErrorMode != ErrorUnknown) {
        lines[S0ErrorLine] = withError(m.meanPositionError, m.positionDecimals);
    }
    if (m.timeErrorMode != ErrorUnknown || m.positionErrorMode != ErrorUnknown) {
        lines[AErrorLine] = withError(m.meanAccelerationError, aDecimals);
        lines[V0ErrorLine] = withError(m.meanVelocityError, m.velocityDecimals);
    }
    // Must come before lawTexts, which reads the lines just written.
    writeLines(m, lines);

    auto& labels = result.panel.labels;
    labels[0].text = m.conclusionLines[KindLine];
    labels[1].text = m.conclusionLines[TitleLine];
    const std::vector<std::string> laws = lawTexts(m);
    for (std::size_t i = 0; i < laws.size(); ++i) {
        labels[2 + i].text = laws[i];
    }
    // Labels no law fills are hidden: 4 and 5 for the two uniform laws, 5 when an accelerated
    // motion has three; a varied motion keeps labels 2 to 5 empty.
    switch (kind) {
    case MotionKind::uniform:
        labels[4].visible = false;
        labels[5].visible = false;
        result.panel.heightUnits = 8;
        break;
    case MotionKind::uniformlyAccelerated:
        labels[5].visible = laws.size() == 4;
        result.panel.heightUnits = laws.size() == 4 ? 12 : 10;
        break;
    case MotionKind::varied:
        result.panel.heightUnits = 5;
        break;
    }
    m.conclusionsReady = true;
    return result;
}

} // namespace quivela::conclusions
