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

// The kind of motion the conclusions find.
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

// Where the current motion came from (the source flags say it in the record).
enum class MotionSource : std::uint8_t { manual = 0, timeLaw = 1, simulation = 2, file = 3 };

// The one motion the whole program works on. Four producers write it, each
// through receiveMotion (motion/new_motion.h), which marks, writes, fits and
// confirms it: the manual confirmation (motion/manual_entry), the time law
// (motion/time_law), a motion file (files/motion_file) and the rail simulation
// (simulation/rail_simulation); the import and the class exercises go through
// the first two. The consumers (tables, graphs, conclusions, the
// print page, the headless commands) keep no copy: they read it again each
// time they show it, and refuse a motion that is not dataConfirmed.
// "W:" names who writes a field, "R:" who reads it.
struct MotionRecord {
    // Declared, so that a record is built by its constructor rather than as an
    // aggregate of 1200 texts: clang 14 (the fuzz build) crashes on the latter.
    // The texts start empty without an initializer of their own, for the same reason.
    MotionRecord() = default;

    // ---- The motion table: 12 columns x 100 rows, a text (at most 9
    // characters) and a 32-bit float per cell; rows from 1 in the accessors.
    // W: every producer (rows 1..its count; rows past it keep an older motion's
    // cells). R: every consumer (texts: tables, files, the print page; numbers:
    // fits, graphs, conclusions).
    std::array<std::array<std::string, kMotionRows>, kMotionColumns> cellText;
    std::array<std::array<float, kMotionRows>, kMotionColumns> cellValue{};

    // Range-checked access, rows 1..100 (RangeError outside).
    const std::string& text(MotionColumn column, int row) const;
    float value(MotionColumn column, int row) const;
    float& value(MotionColumn column, int row);
    // Stores a text cut to 9 characters.
    void setText(MotionColumn column, int row, std::string_view text);
    void setCell(MotionColumn column, int row, std::string_view text, float value);

    // Relative errors in percent, rows 1..99 and 1..100.
    // W: the manual confirmation. R: its derived quantities, the export.
    std::array<float, 99> positionPercentError{};
    std::array<float, 100> timePercentError{};

    // ---- Row counts: one per producer, written by receiveMotion for the
    // source that arrives. Read the current motion's count with sourceRowCount().
    std::uint8_t rowCount = 8;           // the manual confirmation's (the spinner pnumdati)
    std::uint8_t lawRowCount = 0;        // the time law's (pposiz)
    std::uint8_t simulationRowCount = 0; // the rail simulation's
    std::uint8_t fileRowCount = 0;       // a motion file's

    // ---- Error modes of the last manual confirmation (ErrorMode values).
    // W: the manual confirmation. R: the derived quantities, the conclusions
    // (whether errors are known), the export.
    std::uint8_t positionErrorMode = ErrorUnknown;
    std::uint8_t timeErrorMode = ErrorUnknown;

    // ---- Unit labels (at most 7 characters); no number is ever converted.
    // W: setUnits (the time-law page's unit selector, the simulation window's
    // opening, --units). R: tables, graphs, conclusions, the print page.
    std::string lengthUnit = "(cm)";
    std::string velocityUnit = "(cm/s)";
    std::string accelerationUnit = "(cm/s²)";

    // ---- Fits, each with its quality beside it.
    // W: the fitting step (runMotionFits) of every new motion. R: graphs
    // (curves and fit boxes), conclusions (position and velocity lines), the
    // export, the headless JSON.
    FitResult positionParabolaFit;   // s against t, degree 2, rows 1..n
    FitResult positionLineFit;       // s against t, degree 1, rows 1..n
    FitResult velocityLineFit;       // velocity against its time, rows 1..n-1
    FitResult accelerationLineFit;   // acceleration against its time, rows 1..n-2
    FitQuality positionParabolaQuality;
    FitQuality positionLineQuality;
    FitQuality velocityLineQuality;
    FitQuality accelerationLineQuality;
    // [row][column]: rows c0, c1, twice c2, score; columns parabola, velocity
    // line, acceleration line, position line. At most 6 characters each.
    // W: the manual confirmation only (other motions show the last hand-typed
    // motion's texts). R: the graphs' fit boxes.
    std::array<std::array<std::string, 4>, 4> fitText;

    // ---- Precision summary of the last manual confirmation: decimals that
    // suit each column, and the mean absolute error rounded to them.
    // W: the manual confirmation; the conclusions overwrite
    // meanAccelerationError for an accelerated motion. R: conclusions, tables
    // (decimals), the print page.
    std::uint8_t positionDecimals = 0;
    std::uint8_t velocityDecimals = 0;
    std::uint8_t accelerationDecimals = 0;
    float meanPositionError = 0.0F;
    float meanVelocityError = 0.0F;
    float meanAccelerationError = 0.0F;

    // ---- The constant time interval and the text it was read from (empty
    // with variable intervals). W: the manual page's interval controls.
    // R: the memory slots, the headless JSON.
    float deltaT = 0.0F;
    std::string deltaTText;

    // ---- Flags.
    // The motion passed its checks; consumers refuse to work without it.
    // W: receiveMotion (set, then cleared on a refusal); a memory recall before
    // its confirmation clears it. R: every consumer, the save, the memory store.
    bool dataConfirmed = false;
    // No acceleration of rows 1..n-2 is exactly 0. W: receiveMotion (the time
    // law notes a zero acceleration before its checks). R: the a-t graph.
    bool accelerationsNonZero = false;
    // The conclusions evaluated this motion. W: the conclusions set it;
    // receiveMotion and the simulation window's activation clear it.
    // R: graphs (the law curve), the print page.
    bool conclusionsReady = false;
    // A fit of the last new motion met a singular system. W: the fitting step.
    // R: graphs (no curve, the fit error window).
    bool fitFailed = false;
    // At most one is true; none means typed by hand (or no motion yet).
    // W: receiveMotion. R: sourceRowCount(), source(), graphs (joined points,
    // fitting buttons), the export.
    bool sourceTimeLaw = false;
    bool sourceSimulation = false;
    bool sourceFile = false;
    // The graph of that kind must reset its fitting controls for a new motion.
    // W: receiveMotion sets them, the graph window clears its own.
    bool rescalePositionGraph = false;
    bool rescaleVelocityGraph = false;
    bool rescaleAccelerationGraph = false;

    // ---- The in-memory motions of the data-entry window.
    // W and R: the memory page (motion/memory_slots); freed when the window opens.
    std::array<MemorySlot, 5> memories;
    std::uint8_t memoryIndex = 0;
    std::string memoryListText;

    // ---- The law found by the conclusions.
    // W: the conclusions (motionKind, law, lines, exception rows);
    // runMotionFits empties the lines and rows of every new motion.
    // R: graphs (law curve, exception rings), the print page, the headless JSON.
    std::uint8_t motionKind = 0; // a MotionKind value
    float lawS0 = 0.0F;
    float lawV0 = 0.0F;
    float lawA = 0.0F;
    std::array<std::string, 8> conclusionLines{};
    // Rows (from 1) of the points outside the band of the position test and of
    // the velocity test at the last evaluation (empty for a test that did not run).
    std::vector<int> positionExceptionRows;
    std::vector<int> velocityExceptionRows;

    // The number of positions of the current motion: the count of its source
    // (time law, simulation or file), rowCount for a motion typed by hand.
    int sourceRowCount() const;
    // Which producer made the current motion, from the source flags.
    MotionSource source() const;

    // SI or cgs unit labels; no number is converted.
    void setUnits(bool si);
};

inline std::size_t columnIndex(MotionColumn column) { return static_cast<std::size_t>(column) - 1; }

} // namespace quivela
