#pragma once
// A table read from another program becomes what a student would have typed
// on the data-entry window's manual page: positions and times (and their
// errors) as texts, variable intervals and the number of data. The page's own
// confirmation (confirmManualData) then checks it with every message it has.
//
// Numbers become texts exactly: a change of unit is a power of ten, so the
// digits are moved, never recomputed in binary ("0.250" m gives "25.0" cm,
// the decimals written stay). A text that does not fit the 9 characters of a
// cell loses first its trailing zeros, then the digits a 32-bit float does not
// keep (the number stored stays the same); only when even that does not fit is
// it rounded, and every such cell is counted in the report, never hidden.
// A cell that is not a number goes to the grid as it is written, so the
// confirmation names its row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/delimited_text.h"
#include "motion/manual_entry.h"

namespace quivela::exchange {

enum class LengthUnit : std::uint8_t { m, cm, mm };

// "m", "cm" or "mm".
std::optional<LengthUnit> lengthUnitNamed(std::string_view name);

// Where the errors of the positions or of the times come from.
struct ErrorSource {
    enum class Kind : std::uint8_t {
        automatic, // the error columns of a table exported by Quivela; otherwise as `none`
        none,      // the error page keeps its settings
        column,    // a column of the table: `text` is its 1-based number or its header text
        value,     // one error for every row, as typed on the error page in the motion's
                   // units: "0.5" (absolute) or "2%"
    };
    Kind kind = Kind::automatic;
    std::string text;
};

// The command line's COL|VALUE: a header text or a whole column number of the
// table is a column, anything else a value (so "1" is column 1, "1.0" one unit).
ErrorSource errorSourceFromText(const DelimitedTable& table, std::string_view text);

struct ImportSettings {
    // Columns by 1-based number ("2") or header text ("x", "Position (m)").
    // Empty: by header name (t, time, tempo, temps, Zeit / x, s, position,
    // posizione, spazio, distance, pos), otherwise the first numeric columns.
    std::string timeColumn;
    std::string positionColumn;
    ErrorSource positionError;
    ErrorSource timeError;
    // The unit of the file's positions; when absent, the one the file states.
    std::optional<LengthUnit> fromUnit;
    // The motion's units, m (true) or cm (false); when absent, m for a file in
    // metres and cm otherwise.
    std::optional<bool> si;
    // Data rows, 1-based as the preview numbers them; 0: the first, the last.
    int firstRow = 0;
    int lastRow = 0;
    int every = 1; // every k-th row of the range, starting with its first
    bool shiftTime = false; // times start at 0: the first chosen time is subtracted from every time
};

// What a preview dialog shows before anything is imported.
struct ImportPreview {
    TextEncoding encoding = TextEncoding::utf8;
    Separator separator = Separator::comma;
    char decimalMark = '.';
    bool decimalMarkSeen = false;
    int headerRowCount = 0;
    int dataRowCount = 0;
    int columnCount = 0;
    std::vector<std::string> columnNames; // per column (empty without header)
    std::vector<std::string> columnUnits; // per column, as the file states them
    std::vector<TextRow> firstRows;       // the first data rows as read

    // The columns chosen, 1-based; 0 when none.
    int timeColumn = 0;
    int positionColumn = 0;
    int positionErrorColumn = 0;
    int timeErrorColumn = 0;
    std::string positionUnit; // "m", "cm", "mm" (given or stated); empty when unknown
    std::string timeUnit;     // "s" or "ms"
    bool si = false;          // the motion's units

    int firstRow = 0;
    int lastRow = 0;
    int every = 1;
    int resultingRows = 0; // rows the motion gets
    int skippedRows = 0;   // chosen rows left out for an empty time or position
    std::string firstTime; // the first time as the grid gets it (before any shift)
    bool timesStartAtZero = true;

    // What stops the import as it is set now, if anything.
    std::optional<ExchangeProblem> problem;
};

// A cell that is no number as the grid receives it: as written, and when cut
// to a cell's 9 characters never turned into a number ("123456789x").
std::string cellAsWritten(const std::string& cell);

ImportPreview previewImport(const DelimitedTable& table, const ImportSettings& settings, int shownRows = 10);

struct ImportReport {
    int rowCount = 0;
    std::vector<int> sourceLines; // the file's line of each grid row (index i - 1 for row i)
    int skippedRows = 0;
    int shortenedCells = 0; // digits beyond a 32-bit float dropped: the number is the same
    int roundedCells = 0;   // rounded to fit a cell
    int firstRoundedLine = 0;
    int firstRoundedColumn = 0;
    std::string timeShift; // the time subtracted from every time; empty when none
    bool si = false;       // the motion's units, also written to pages.si
};

// Fills the manual page of `pages` (grids, number of data, variable
// intervals) and, where the settings give errors, the error page. The caller
// applies pages.si to the record's unit labels (MotionRecord::setUnits), as
// the unit selector does, and confirms with confirmManualData. On a problem the pages
// are left as they were.
Outcome<ImportReport> importIntoPages(const DelimitedTable& table, const ImportSettings& settings, EntryPages& pages);

} // namespace quivela::exchange
