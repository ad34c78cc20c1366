/*
 * Pastes a copied block into one measured quantity's grid on the manual page. The separator is
 * guessed from the text, the text is read as a delimited table, and the block is checked against
 * the grid columns and rows left from the target cell. Only when both checks pass is each cell
 * written, either as a number text sized to a cell or as written, after which the row count, the
 * interval mode and the error mode follow the block.
 */
#include "exchange/pasted_block.h"

#include <algorithm>

#include "exchange/decimal_text.h"
#include "exchange/delimited_text.h"
#include "exchange/motion_import.h"
#include "motion/numbers.h"

namespace quivela::exchange {

namespace {

// Spreadsheets put a tab between the cells they copy; a block without one is a
// single column, unless its lines hold ";" or blanks between their cells. A
// comma is never taken for a separator here: "0,25" alone on a line is a number.
Separator separatorOf(std::string_view text)
{
    if (text.find('\t') != std::string_view::npos) {
        return Separator::tab;
    }
    if (text.find(';') != std::string_view::npos) {
        return Separator::semicolon;
    }
    // With no tab or semicolon anywhere, each line is trimmed of outer spaces and checked for a
    // blank inside it.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t last = line.find_last_not_of(' ');
        // "0.1 0.25" has an inner blank and gives blanks; " 0.25 " trims to one word. A blank-only
        // or empty line has first == npos and is passed over.
        if (first != std::string_view::npos && line.substr(first, last - first + 1).find(' ') != std::string_view::npos) {
            return Separator::blanks;
        }
        // For "\r\n", end + 1 lands on the '\n', which reads as an empty line and is skipped.
        start = end + 1;
    }
    // No separator occurs in the text, so tab makes every line a single cell.
    return Separator::tab;
}

} // namespace

Outcome<PastedBlock> pasteIntoPages(std::string_view text, Measured what, int column, int row, EntryPages& pages)
{
    ReadChoices choices;
    choices.separator = separatorOf(text);
    const auto read = readDelimitedText(text, choices);
    if (!read) {
        return read.problem();
    }
    const DelimitedTable& table = read.value();
    const int rows = static_cast<int>(table.rows.size());
    // Column 1 leaves room for two pasted columns (values and errors), column 2 for one.
    const int columnsLeft = 3 - column;
    if (table.columnCount > columnsLeft) {
        ExchangeProblem p{ProblemKind::PasteTooWide};
        p.number = table.columnCount;
        p.other = columnsLeft;
        return p;
    }
    // The target row itself counts: pasting at row 1 leaves kMaxDataRows rows.
    const int rowsLeft = kMaxDataRows - row + 1;
    if (rows > rowsLeft) {
        ExchangeProblem p{ProblemKind::PastePastLastRow};
        p.count = rows;
        p.number = row;
        p.other = rowsLeft;
        return p;
    }

    PastedBlock block;
    block.rows = rows;
    block.columns = table.columnCount;
    // From column 1 the first pasted column fills the values and a second fills the errors; from
    // column 2 the single pasted column goes to the errors.
    EntryPages::GridColumn* targets[2] = {column == 1 ? &pages.valueColumn(what) : &pages.errorColumn(what),
                                          &pages.errorColumn(what)};
    for (int r = 0; r < rows; ++r) {
        const TextRow& cells = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < block.columns; ++c) {
            // A row shorter than the block's widest row gives empty text for its missing cells.
            const std::string cell = static_cast<std::size_t>(c) < cells.cells.size() ? cells.cells[static_cast<std::size_t>(c)] : "";
            std::string grid;
            if (const auto number = readDecimal(cell, table.decimalMark)) {
                CellText t = cellText(*number, kCellTextCapacity);
                block.roundedCells += t.fidelity == Fidelity::rounded ? 1 : 0;
                grid = std::move(t.text);
            } else {
                grid = cellAsWritten(cell);
            }
            (*targets[c])[static_cast<std::size_t>(row - 1 + r)] = std::move(grid);
        }
    }
    const int lastRow = row + rows - 1;
    // The number of data only grows here; a block pasted above the last row leaves it alone.
    if (lastRow > pages.rowCount) {
        setDataRowCount(pages, lastRow);
        block.rowCountGrew = true;
    }
    if (what == Measured::times && column == 1) {
        pages.variableIntervals = true;
    }
    // Errors are written when the paste starts in the error column or the block is two columns
    // wide.
    if (column == 2 || block.columns == 2) {
        pages.errorMode(what) = ErrorIndividual;
    }
    return block;
}

} // namespace quivela::exchange
