/*
 * Renders a motion record for the headless commands, either as JSON through JsonWriter or as
 * aligned text tables in a chosen language. Both walk the same data: each column's cell texts and
 * values up to the filled rows, the four fits with their quality, and the worst lines for position
 * and velocity. The worst lines are computed only for confirmed data. The filled-row count is the
 * record's source row count less the rows a derived quantity loses, kept within the table size.
 */
#include "cli/motion_output.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <string>

#include "cli/printable.h"
#include "graphs/fit_analysis.h"
#include "motion/numbers.h"
#include "motion/quantities.h"
#include "motion/worst_lines.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

namespace {

struct ColumnName {
    MotionColumn column;
    const char* name;
    // Velocity columns hold one row fewer than the position columns, and acceleration columns two
    // fewer.
    int shortBy; // filled rows are n - shortBy
};

constexpr std::array<ColumnName, 12> kColumns{{
    {MotionColumn::position, "position", 0},
    {MotionColumn::positionError, "positionError", 0},
    {MotionColumn::time, "time", 0},
    {MotionColumn::timeError, "timeError", 0},
    {MotionColumn::velocity, "velocity", 1},
    {MotionColumn::velocityError, "velocityError", 1},
    {MotionColumn::velocityTime, "velocityTime", 1},
    {MotionColumn::velocityTimeError, "velocityTimeError", 1},
    {MotionColumn::acceleration, "acceleration", 2},
    {MotionColumn::accelerationError, "accelerationError", 2},
    {MotionColumn::accelerationTime, "accelerationTime", 2},
    {MotionColumn::accelerationTimeError, "accelerationTimeError", 2},
}};

int filledRows(const MotionRecord& motion, int shortBy)
{
    // With 5 source rows, positions fill 5 rows, velocities 4 and accelerations 3. With 1 source
    // row the acceleration count would be -1 and is clamped to 0, so those arrays are empty.
    // kMotionRows is the upper bound.
    return std::clamp(motion.sourceRowCount() - shortBy, 0, kMotionRows);
}

JsonWriter& valueOrNull(JsonWriter& json, const std::optional<float>& value)
{
    // An absent optional is written as null, so the key is always present.
    return value ? json.value(*value) : json.null();
}

void writeFit(JsonWriter& json, const char* name, const FitResult& fit, const FitQuality& quality)
{
    json.key(name).beginObject();
    json.key("c0").value(fit.c0);
    json.key("c1").value(fit.c1);
    json.key("c2").value(fit.c2);
    json.key("score").value(fit.score);
    json.key("uncertainty").beginObject();
    for (std::size_t i = 0; i < quality.uncertainty.size(); ++i) {
        // Each uncertainty entry takes its key by index from the three names c0, c1 and c2, so it
        // may hold at most three entries.
        valueOrNull(json.key(std::array{"c0", "c1", "c2"}[i]), quality.uncertainty[i]);
    }
    json.endObject();
    valueOrNull(json.key("r2"), quality.r2);
    json.endObject();
}

void writeStraightLine(JsonWriter& json, const char* name, const StraightLine& line)
{
    json.key(name).beginObject();
    // Written through the float overload, so each coefficient appears as the shortest text of its
    // 32-bit value.
    json.key("c0").value(static_cast<float>(line.c0));
    json.key("c1").value(static_cast<float>(line.c1));
    json.endObject();
}

// null without error boxes; {"none": true} when no line passes every box;
// {"anySlope": true} when lines of every slope do.
void writeWorstLines(JsonWriter& json, const WorstLines& lines)
{
    // Writes only a value: the caller has already written the key.
    switch (lines.result) {
    case WorstLinesResult::unknownErrors: json.null(); return;
    case WorstLinesResult::noLine: json.beginObject().key("none").value(true).endObject(); return;
    case WorstLinesResult::anySlope: json.beginObject().key("anySlope").value(true).endObject(); return;
    // Only a found pair falls through to the object with the steepest and shallowest lines.
    case WorstLinesResult::found: break;
    }
    json.beginObject();
    writeStraightLine(json, "steepest", lines.steepest);
    writeStraightLine(json, "shallowest", lines.shallowest);
    json.endObject();
}

} // namespace

std::size_t sourceIndex(const MotionRecord& motion)
{
    return static_cast<std::size_t>(motion.source());
}

const char* motionSource(const MotionRecord& motion)
{
    static constexpr const char* kNames[] = {"manual", "timeLaw", "simulation", "file"};
    // The names follow the order of source()'s values. printMotionText uses the same index for
    // kShowSources.
    return kNames[sourceIndex(motion)];
}

void writeMotionJson(JsonWriter& json, const MotionRecord& m)
{
    json.beginObject();
    json.key("rowCount").value(m.sourceRowCount());
    json.key("source").value(motionSource(m));
    json.key("dataConfirmed").value(m.dataConfirmed);
    json.key("accelerationsNonZero").value(m.accelerationsNonZero);
    json.key("fitFailed").value(m.fitFailed);
    json.key("units").beginObject();
    json.key("length").value(m.lengthUnit);
    json.key("velocity").value(m.velocityUnit);
    json.key("acceleration").value(m.accelerationUnit);
    json.endObject();

    json.key("columns").beginObject();
    for (const auto& column : kColumns) {
        // A column's text and value arrays always hold the same count. Rows are numbered from 1.
        const int rows = filledRows(m, column.shortBy);
        json.key(column.name).beginObject();
        json.key("text").beginArray();
        for (int r = 1; r <= rows; ++r) {
            json.value(m.text(column.column, r));
        }
        json.endArray();
        json.key("value").beginArray();
        for (int r = 1; r <= rows; ++r) {
            json.value(m.value(column.column, r));
        }
        json.endArray();
        json.endObject();
    }
    json.endObject();

    json.key("fits").beginObject();
    writeFit(json, "positionParabolaFit", m.positionParabolaFit, m.positionParabolaQuality);
    writeFit(json, "positionLineFit", m.positionLineFit, m.positionLineQuality);
    writeFit(json, "velocityLineFit", m.velocityLineFit, m.velocityLineQuality);
    writeFit(json, "accelerationLineFit", m.accelerationLineFit, m.accelerationLineQuality);
    json.endObject();

    json.key("worstLines").beginObject();
    json.key("position");
    // An unconfirmed record gets a default-constructed WorstLines, and the lines are not computed.
    writeWorstLines(json, m.dataConfirmed ? positionWorstLines(m) : WorstLines{});
    json.key("velocity");
    writeWorstLines(json, m.dataConfirmed ? velocityWorstLines(m) : WorstLines{});
    json.endObject();

    json.key("fitText").beginArray();
    for (const auto& row : m.fitText) {
        json.beginArray();
        for (const auto& text : row) {
            json.value(text);
        }
        json.endArray();
    }
    json.endArray();

    json.key("precision").beginObject();
    // Cast to int so the decimals are written as numbers through the int overload.
    json.key("positionDecimals").value(static_cast<int>(m.positionDecimals));
    json.key("velocityDecimals").value(static_cast<int>(m.velocityDecimals));
    json.key("accelerationDecimals").value(static_cast<int>(m.accelerationDecimals));
    json.key("meanPositionError").value(m.meanPositionError);
    json.key("meanVelocityError").value(m.meanVelocityError);
    json.key("meanAccelerationError").value(m.meanAccelerationError);
    json.endObject();

    json.key("positionErrorMode").value(static_cast<int>(m.positionErrorMode));
    json.key("timeErrorMode").value(static_cast<int>(m.timeErrorMode));
    json.key("deltaT").value(m.deltaT);
    json.key("deltaTText").value(m.deltaTText);
    json.endObject();
}

void printMotionText(std::ostream& out, const MotionRecord& m, int language)
{
    // Pads by character count rather than bytes, so multi-byte UTF-8 still lines up. At least one
    // space always follows. For example, "1.25" at width 22 gets 18 spaces, while a 30-character
    // text gets 1, which keeps it apart from the next column.
    auto padded = [](const std::string& text, std::ptrdiff_t width) {
        const auto used = static_cast<std::ptrdiff_t>(charCount(text));
        return text + std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, width - used)), ' ');
    };
    // A file's cells may hold any byte: shown escaped, on their own line.
    auto cell = [&m](MotionColumn column, int row) { return printable(m.text(column, row)); };
    static constexpr std::ptrdiff_t kValueWidth = 22;

    std::string heading = text(texts::kShowHeading, language);
    const std::string sourceName = text(texts::kShowSources[sourceIndex(m)], language);
    const std::string confirmed = text(m.dataConfirmed ? texts::kShowConfirmed : texts::kShowNotConfirmed, language);
    // The heading holds three two-character placeholders, each starting with '%'. They are filled
    // in order with the row count, the source name and the confirmation text.
    for (const std::string& part : {std::to_string(m.sourceRowCount()), sourceName, confirmed}) {
        heading.replace(heading.find('%'), 2, part);
    }
    out << heading << "\n";
    for (int t = 0; t < kQuantities; ++t) {
        const QuantityColumns& table = quantityColumns(t);
        const auto index = static_cast<std::size_t>(t);
        out << "\n" << text(texts::kShowTableTitles[index], language) << "\n";
        out << "  " << std::setw(3) << "#" << "  "
            << padded(text(texts::kShowSymbols[index], language) + " " + quantityUnit(m, t), kValueWidth)
            << text(texts::kShowTimeSymbol, language) << " (s)\n";
        // The table index doubles as the rows lost: positions fill every row, velocities one
        // fewer, accelerations two fewer, as in kColumns.
        const int rows = filledRows(m, t);
        for (int r = 1; r <= rows; ++r) {
            // A value and its error share one padded cell, followed by the time and its error.
            out << "  " << std::setw(3) << r << "  " << padded(cell(table.value, r) + cell(table.error, r), kValueWidth)
                << cell(table.time, r) << cell(table.timeError, r) << "\n";
        }
    }
    const std::string score = text(texts::kShowScore, language);
    // Each coefficient with its uncertainty (a line's c2 is no coefficient), the score and R².
    auto fitLine = [&](std::size_t index, const FitResult& fit, const FitQuality& quality, bool parabola) {
        // Builds "name = number" followed by the uncertainty text for coefficient i.
        auto coefficient = [&](const char* name, float value, std::size_t i) {
            return std::string(name) + " = " + formatNumber(value) + " " +
                   graphs::uncertaintyText(quality.uncertainty[i], language);
        };
        // A straight-line fit shows c2 without an uncertainty. Only the parabola passes true.
        out << "  " << padded(text(texts::kShowFitNames[index], language), kValueWidth) << coefficient("c0", fit.c0, 0)
            << "  " << coefficient("c1", fit.c1, 1) << "  "
            << (parabola ? coefficient("c2", fit.c2, 2) : "c2 = " + formatNumber(fit.c2)) << "  " << score << " = "
            << formatNumber(fit.score) << "  " << graphs::r2Text(quality.r2, language) << "\n";
    };
    out << "\n" << text(texts::kShowFits, language) << (m.fitFailed ? text(texts::kShowFitFailed, language) : "")
        << "\n";
    fitLine(0, m.positionParabolaFit, m.positionParabolaQuality, true);
    fitLine(1, m.positionLineFit, m.positionLineQuality, false);
    fitLine(2, m.velocityLineFit, m.velocityLineQuality, false);
    fitLine(3, m.accelerationLineFit, m.accelerationLineQuality, false);

    // The worst lines appear only for confirmed data, which matches the JSON, where they are
    // computed only then.
    if (!m.dataConfirmed) {
        return;
    }
    out << "\n" << text(texts::kShowWorstLines, language) << "\n";
    for (const GraphKind kind : {GraphPosition, GraphVelocity}) {
        const std::string graph = text(texts::kShowWorstLineGraphs[static_cast<std::size_t>(kind)], language);
        const std::vector<std::string> lines = graphs::worstLinesTexts(m, kind, language);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The graph's name appears only on its first line. The lines after it are indented
            // instead.
            out << "  " << (i == 0 ? graph : "   ") << "  " << lines[i] << "\n";
        }
    }
}

} // namespace quivela::cli
