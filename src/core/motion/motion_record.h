#pragma once
// The one motion the whole program works on, with its text and number forms.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivela {

inline constexpr int kMotionRows = 100;
inline constexpr int kMotionColumns = 12;

// Column numbers are those of the motion file: one record holds one row.
enum class MotionColumn : std::uint8_t {
    position = 1,
    positionError,
    time,
    timeError,
    velocity,
    velocityError,
    velocityTime,
    velocityTimeError,
    acceleration,
    accelerationError,
    accelerationTime,
    accelerationTimeError,
};

// 0 unknown, 1 equal absolute, 2 equal percentage, 3 individual absolute errors.
enum ErrorMode : std::uint8_t { ErrorUnknown = 0, ErrorEqualAbsolute = 1, ErrorEqualPercent = 2, ErrorIndividual = 3 };

// The graph kinds, in the order of the fit-text columns' owners.
enum class MotionKind : std::uint8_t { varied = 0, uniform = 1, uniformlyAccelerated = 2 };

struct FitResult {
    float c0 = 0.0F; // constant term
    float c1 = 0.0F; // coefficient of x
    float c2 = 0.0F; // coefficient of x squared, 0 for a line
    float score = 0.0F;
    bool operator==(const FitResult&) const = default;
};

// The standard uncertainties of a fit's coefficients and its R², beside the
// fit. Empty where undefined: every uncertainty with no more points than
// coefficients, c2's for a line, R² when every value is equal, and all of
// them after a fit that failed.
struct FitQuality {
    std::array<std::optional<float>, 3> uncertainty{}; // of c0, c1, c2
    std::optional<float> r2;
    bool operator==(const FitQuality&) const = default;
};

// Columns of fitText.
enum FitTextColumn : int { FitParabola = 0, FitVelocityLine = 1, FitAccelerationLine = 2, FitPositionLine = 3 };
// Rows of fitText.
enum FitTextRow : int { FitRowC0 = 0, FitRowC1 = 1, FitRowTwiceC2 = 2, FitRowScore = 3 };

// Raw entries of a hand-typed motion kept while the data-entry window is open.
struct MemorySlot {
    std::uint8_t marker = 0; // the slot's own number when used, 0 when free
    std::uint8_t positionErrorMode = 0;
    std::uint8_t timeErrorMode = 0;
    std::uint8_t rowCount = 0;
    std::string deltaTText;
    std::string positionAbsoluteError;
    std::string positionPercentError;
    std::string timeAbsoluteError;
    std::string timePercentError;
    std::array<std::string, kMotionRows> positionText;
    std::array<std::string, kMotionRows> positionErrorText;
    std::array<std::string, kMotionRows> timeText;
    std::array<std::string, kMotionRows> timeErrorText;
};

struct MotionRecord {
    // Declared, so that a record is built by its constructor rather than as an
    // aggregate of 1200 texts: clang 14 (the fuzz build) crashes on the latter.
    // The texts start empty without an initializer of their own, for the same reason.
    MotionRecord() = default;

    // The motion table: 12 columns x 100 rows, a text (at most 9 characters) and
    // a 32-bit float per cell. Rows are numbered from 1 in the accessors.
    std::array<std::array<std::string, kMotionRows>, kMotionColumns> cellText;
    std::array<std::array<float, kMotionRows>, kMotionColumns> cellValue{};

    // Range-checked access, rows 1..100 (RangeError outside).
    const std::string& text(MotionColumn column, int row) const;
    float value(MotionColumn column, int row) const;
    float& value(MotionColumn column, int row);
    // Stores a text cut to 9 characters.
    void setText(MotionColumn column, int row, std::string_view text);
    void setCell(MotionColumn column, int row, std::string_view text, float value);

    // Relative errors in percent, used while validating: rows 1..99 and 1..100.
    std::array<float, 99> positionPercentError{};
    std::array<float, 100> timePercentError{};

    std::uint8_t rowCount = 8;
    std::uint8_t lawRowCount = 0;
    std::uint8_t simulationRowCount = 0;
    std::uint8_t fileRowCount = 0;

    std::uint8_t positionErrorMode = ErrorUnknown;
    std::uint8_t timeErrorMode = ErrorUnknown;

    std::string lengthUnit = "(cm)";
    std::string velocityUnit = "(cm/s)";
    std::string accelerationUnit = "(cm/s²)";

    FitResult positionParabolaFit;
    FitResult positionLineFit;
    FitResult velocityLineFit;
    FitResult accelerationLineFit;
    // Written with the fit beside them, by the same fitting step.
    FitQuality positionParabolaQuality;
    FitQuality positionLineQuality;
    FitQuality velocityLineQuality;
    FitQuality accelerationLineQuality;
    // [row][column]: rows c0, c1, twice c2, score; columns parabola, velocity
    // line, acceleration line, position line. At most 6 characters each.
    std::array<std::array<std::string, 4>, 4> fitText;

    // Precision summary of the last manual confirmation.
    std::uint8_t positionDecimals = 0;
    std::uint8_t velocityDecimals = 0;
    std::uint8_t accelerationDecimals = 0;
    float meanPositionError = 0.0F;
    float meanVelocityError = 0.0F;
    float meanAccelerationError = 0.0F;

    float deltaT = 0.0F;
    std::string deltaTText;

    bool dataConfirmed = false;
    bool accelerationsNonZero = false;
    bool conclusionsReady = false;
    bool fitFailed = false;
    bool sourceTimeLaw = false;
    bool sourceSimulation = false;
    bool sourceFile = false;
    bool rescalePositionGraph = false;
    bool rescaleVelocityGraph = false;
    bool rescaleAccelerationGraph = false;

    std::array<MemorySlot, 5> memories;
    std::uint8_t memoryIndex = 0;
    std::string memoryListText;

    // The law found by the conclusions.
    std::uint8_t motionKind = 0; // a MotionKind value
    float lawS0 = 0.0F;
    float lawV0 = 0.0F;
    float lawA = 0.0F;
    std::array<std::string, 8> conclusionLines{};
    // Rows (from 1) of the points outside the band of the position test and of
    // the velocity test at the last evaluation (empty for a test that did not
    // run); the graphs mark them. Written by the conclusions, emptied by the
    // fitting step of every new motion.
    std::vector<int> positionExceptionRows;
    std::vector<int> velocityExceptionRows;

    // The row count of the motion's source: time law, then simulation, then
    // file, a later true flag overriding an earlier one; rowCount otherwise.
    int sourceRowCount() const;
    // Copies the source's row count into rowCount, as the consumers that follow
    // the motion's source do.
    void takeSourceRowCount();

    // SI or cgs unit labels; no number is converted.
    void setUnits(bool si);
};

inline std::size_t columnIndex(MotionColumn column) { return static_cast<std::size_t>(column) - 1; }

} // namespace quivela
