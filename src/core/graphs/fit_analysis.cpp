/*
 * Turns a graph's fit quality and its worst lines into display texts. qualityOf picks the record's
 * FitQuality for the graph kind and, on the position graph, for line or parabola. fitQualityTexts
 * formats that quality's uncertainties and R². worstLinesTexts asks for the worst lines of the
 * position or velocity graph and renders either the two line laws or one text saying why there are
 * none.
 */
#include "graphs/fit_analysis.h"

#include "motion/numbers.h"
#include "motion/worst_lines.h"
#include "texts/analysis_texts.h"
#include "texts/graph_texts.h"

namespace quivela::graphs {

namespace {

// Uncertainties are read to two significant digits, R² to four decimals.
constexpr int kUncertaintyDigits = 2;

// Acceleration leaves the switch and shares the final return with any unlisted kind, so a
// reference is returned in every case.
const FitQuality& qualityOf(const MotionRecord& m, GraphKind kind, bool parabola)
{
    switch (kind) {
    case GraphPosition: return parabola ? m.positionParabolaQuality : m.positionLineQuality;
    case GraphVelocity: return m.velocityLineQuality;
    case GraphAcceleration: break;
    }
    return m.accelerationLineQuality;
}

} // namespace

std::string uncertaintyText(const std::optional<float>& u, int language, double factor)
{
    if (!u) {
        return text(texts::kUncertaintyUndefined, language);
    }
    return "± " + significantText(factor * static_cast<double>(*u), kUncertaintyDigits);
}

std::string r2Text(const std::optional<float>& r2, int language)
{
    return r2 ? "R² = " + fixText(*r2, 0, 4) : text(texts::kR2Undefined, language);
}

std::array<std::string, 4> fitQualityTexts(const MotionRecord& m, GraphKind kind, bool parabola, int language)
{
    // The parabola flag counts only on the position graph; a velocity graph asked for a parabola
    // still gets a line's texts.
    const bool isParabola = kind == GraphPosition && parabola;
    const FitQuality& q = qualityOf(m, kind, parabola);
    // Uncertainties go from index 2 down to 0, then R². The first box is empty unless this is a
    // parabola, where uncertainty[2] is doubled: 0.105 reads "± 0.21".
    return {isParabola ? uncertaintyText(q.uncertainty[2], language, 2.0) : std::string(),
            uncertaintyText(q.uncertainty[1], language), uncertaintyText(q.uncertainty[0], language),
            r2Text(q.r2, language)};
}

std::vector<std::string> worstLinesTexts(const MotionRecord& m, GraphKind kind, int language)
{
    // The acceleration graph has no worst lines, so its list is empty.
    if (kind == GraphAcceleration) {
        return {};
    }
    const WorstLines lines = kind == GraphPosition ? positionWorstLines(m) : velocityWorstLines(m);
    const std::string_view letter = texts::kValueAxisLetter[kind];
    switch (lines.result) {
    case WorstLinesResult::found:
        return {fillText(pick(texts::kSteepestLine, language),
                         {lineLawText(letter, lines.steepest.c0, lines.steepest.c1)}),
                fillText(pick(texts::kShallowestLine, language),
                         {lineLawText(letter, lines.shallowest.c0, lines.shallowest.c1)})};
    case WorstLinesResult::noLine: return {text(texts::kNoLineThroughEveryBox, language)};
    case WorstLinesResult::unknownErrors: return {text(texts::kErrorsUnknown, language)};
    case WorstLinesResult::anySlope: break;
    }
    // anySlope, and any result outside the switch, says that any slope fits.
    return {text(texts::kAnySlope, language)};
}

} // namespace quivela::graphs
