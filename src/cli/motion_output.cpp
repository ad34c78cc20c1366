#include "cli/motion_output.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <string>

#include "motion/numbers.h"

namespace quivela::cli {

namespace {

struct ColumnName {
    MotionColumn column;
    const char* name;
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
    return std::clamp(static_cast<int>(motion.rowCount) - shortBy, 0, kMotionRows);
}

void writeFit(JsonWriter& json, const char* name, const FitResult& fit)
{
    json.key(name).beginObject();
    json.key("c0").value(fit.c0);
    json.key("c1").value(fit.c1);
    json.key("c2").value(fit.c2);
    json.key("score").value(fit.score);
    json.endObject();
}

} // namespace

const char* motionSource(const MotionRecord& motion)
{
    if (motion.sourceFile) {
        return "file";
    }
    if (motion.sourceSimulation) {
        return "simulation";
    }
    if (motion.sourceTimeLaw) {
        return "timeLaw";
    }
    return "manual";
}

void writeMotionJson(JsonWriter& json, const MotionRecord& m)
{
    json.beginObject();
    json.key("rowCount").value(static_cast<int>(m.rowCount));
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
    writeFit(json, "positionParabolaFit", m.positionParabolaFit);
    writeFit(json, "positionLineFit", m.positionLineFit);
    writeFit(json, "velocityLineFit", m.velocityLineFit);
    writeFit(json, "accelerationLineFit", m.accelerationLineFit);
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

void printMotionText(std::ostream& out, const MotionRecord& m)
{
    struct Table {
        const char* title;
        const char* quantity;
        MotionColumn value;
        MotionColumn error;
        MotionColumn time;
        MotionColumn timeError;
        std::string unit;
        int shortBy;
    };
    const std::array<Table, 3> tables{{
        {"Positions", "s", MotionColumn::position, MotionColumn::positionError, MotionColumn::time,
         MotionColumn::timeError, m.lengthUnit, 0},
        {"Velocities", "v", MotionColumn::velocity, MotionColumn::velocityError, MotionColumn::velocityTime,
         MotionColumn::velocityTimeError, m.velocityUnit, 1},
        {"Accelerations", "a", MotionColumn::acceleration, MotionColumn::accelerationError,
         MotionColumn::accelerationTime, MotionColumn::accelerationTimeError, m.accelerationUnit, 2},
    }};
    static constexpr std::ptrdiff_t kValueWidth = 22;
    auto padded = [](const std::string& text) {
        const auto width = static_cast<std::ptrdiff_t>(charCount(text));
        return text + std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, kValueWidth - width)), ' ');
    };
    out << "Motion of " << static_cast<int>(m.rowCount) << " positions, source " << motionSource(m) << ", "
        << (m.dataConfirmed ? "confirmed" : "not confirmed") << "\n";
    for (const auto& table : tables) {
        out << "\n" << table.title << "\n";
        out << "  " << std::setw(3) << "#" << "  " << padded(std::string(table.quantity) + " " + table.unit)
            << "t (s)\n";
        const int rows = filledRows(m, table.shortBy);
        for (int r = 1; r <= rows; ++r) {
            out << "  " << std::setw(3) << r << "  " << padded(m.text(table.value, r) + m.text(table.error, r))
                << m.text(table.time, r) << m.text(table.timeError, r) << "\n";
        }
    }
    auto fitLine = [&](const char* name, const FitResult& fit) {
        out << "  " << std::left << std::setw(22) << name << std::right << "c0 = " << formatNumber(fit.c0)
            << "  c1 = " << formatNumber(fit.c1) << "  c2 = " << formatNumber(fit.c2)
            << "  score = " << formatNumber(fit.score) << "\n";
    };
    out << "\nFits" << (m.fitFailed ? " (a fit met a singular system)" : "") << "\n";
    fitLine("positionParabolaFit", m.positionParabolaFit);
    fitLine("positionLineFit", m.positionLineFit);
    fitLine("velocityLineFit", m.velocityLineFit);
    fitLine("accelerationLineFit", m.accelerationLineFit);
}

} // namespace quivela::cli
