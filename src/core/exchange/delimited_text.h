#pragma once
// Delimited text as video-analysis, data-logging and spreadsheet programs
// export it: the encoding, the separator, the decimal mark and the header rows
// are found from the text itself, one choice for the whole file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_problem.h"

namespace quivela::exchange {

// Larger files are refused before anything is read: a lesson's sensor run is a
// few megabytes.
inline constexpr std::size_t kLargestDataFile = std::size_t{64} << 20;

enum class TextEncoding : std::uint8_t { utf8, utf8WithMark, cp1252, utf16WithMark };
enum class Separator : std::uint8_t { tab, semicolon, comma, blanks }; // blanks: runs of spaces and tabs

struct ReadChoices {
    std::optional<Separator> separator; // found from the text when absent
    std::optional<char> decimalMark;    // '.' or ','; found from the text when absent
};

// One row of cells as read: quotes removed, blanks around a cell dropped.
// Empty cells stay, so every cell keeps its column.
struct TextRow {
    int line = 0; // 1-based line of the file where the row starts
    std::vector<std::string> cells;
};

// What the header rows say about one column.
struct ColumnHeading {
    std::string name;     // the last header text of the column, its unit left out ("x (m)" gives "x")
    std::string unit;     // from the units row, else from the name ("x (m)", "t [s]", "x/m"); may be empty
    int unitLine = 0;     // where the unit was written
    std::vector<std::string> names; // every header text of the column, top down, units left out
};

struct DelimitedTable {
    TextEncoding encoding = TextEncoding::utf8;
    Separator separator = Separator::comma;
    char decimalMark = '.';
    bool decimalMarkSeen = false; // false when no cell has a decimal mark at all

    std::vector<TextRow> headerRows; // text rows before the numbers: titles, names, units
    bool unitsRow = false;           // the last header row holds units
    std::vector<ColumnHeading> headings; // one per column
    std::vector<TextRow> rows;       // the data rows, empty lines left out
    int columnCount = 0;
    // A part after a blank line that starts with a row of text (a second table,
    // notes) ends the data; it is kept here, not read as data.
    std::vector<TextRow> trailingRows;
};

// Bytes as read from a file or pasted: UTF-8 with or without a byte-order
// mark, UTF-16 with a mark, otherwise code page 1252.
Outcome<DelimitedTable> readDelimitedText(std::string_view bytes, const ReadChoices& choices = {});

// A cell as a number under the table's decimal mark.
std::optional<float> cellNumber(const DelimitedTable& table, std::string_view cell);

// The character a separator stands for in messages and previews ("," ";" tab, blank).
char separatorChar(Separator separator);

} // namespace quivela::exchange
