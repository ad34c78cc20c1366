#pragma once
// What the data-entry pages hold, and the rules of their buttons: the error
// page's OK, the time-interval mode and the confirmation of hand-typed data.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "motion/motion_record.h"
#include "motion/refusal.h"

namespace quivela {

inline constexpr int kMinDataRows = 3;
inline constexpr int kMaxDataRows = 99;
inline constexpr int kMinLawRows = 4;
inline constexpr int kMaxLawRows = 99;
// The ΔT field takes six characters.
inline constexpr std::size_t kDeltaTFieldCapacity = 6;

enum class Measured : std::uint8_t { positions, times };

// The texts typed into the pages and the choices made on them, as the window
// shows them. The grids keep their cells whatever their row count; index i - 1
// holds row i.
struct EntryPages {
    using GridColumn = std::array<std::string, kMotionRows>;

    // Error page.
    std::uint8_t positionErrorMode = ErrorEqualAbsolute; // Radiodistanze
    std::uint8_t timeErrorMode = ErrorEqualPercent;      // Radiotempi
    std::string positionAbsoluteError = "0.5";           // Erasdis
    std::string positionPercentError;                    // Erpedis
    std::string timeAbsoluteError;                       // Erastem
    std::string timePercentError = "2.0";                // Erpetem

    // Manual-data page: column 1 and column 2 of disgriglia and temgriglia.
    GridColumn positionText{};
    GridColumn positionErrorText{};
    GridColumn timeText{};
    GridColumn timeErrorText{};
    int rowCount = 8;  // pnumdati
    int shownRows = 8; // data rows the two grids show
    bool variableIntervals = false;
    std::string deltaTField = "1.0000"; // deltamt (the design text cut by its mask)

    // Time-law page: the values of formgriglia (s0, v0, a), pposiz and SI.
    std::array<std::string, 3> lawTexts{};
    int lawPositions = 20;
    bool si = false;

    std::string& errorField(Measured what, bool percent);
    const std::string& errorField(Measured what, bool percent) const;
    std::uint8_t& errorMode(Measured what);
    std::uint8_t errorMode(Measured what) const;
    GridColumn& valueColumn(Measured what);
    GridColumn& errorColumn(Measured what);
    const GridColumn& valueColumn(Measured what) const;
    const GridColumn& errorColumn(Measured what) const;
};

// Creating the data-entry window: frees the memory slots, fills the time
// column with 0.00 .. 98.00, sets lawRowCount 20 and rowCount 8, and gives
// the pages their start texts. The unit selector shows the units in force.
EntryPages openEntryPages(MotionRecord& record);

// A click on a radio group of the error page: empties the grid's error column
// for the current rows and gives the two fields the texts of the new mode.
void selectErrorMode(EntryPages& pages, Measured what, std::uint8_t mode);

// The number-of-data spinner: 3..99; both grids show that many rows.
void setDataRowCount(EntryPages& pages, int rows);

// The error page's OK (handler erroreClick): every failing field gives one
// refusal, in order.
std::vector<Refusal> confirmErrorPage(const EntryPages& pages, MotionRecord& record, int language);

// The time-interval mode, ΔT and its button (handler intervalliClick): refills the time column (rows 1..100
// of the record and the grid) from ΔT in constant mode. A ΔT that does not
// read as a number of 0 or more is refused, and the times are filled from 0.
std::optional<Refusal> applyTimeIntervals(EntryPages& pages, MotionRecord& record, int language);

// The manual page's OK (handler datiClick): checks every row in order and stops at the first
// failure (what earlier steps wrote stays written); on success the record
// holds the confirmed motion with its derived quantities.
std::optional<Refusal> confirmManualData(EntryPages& pages, MotionRecord& record, int language);

} // namespace quivela
