#pragma once
// A block of cells copied from a spreadsheet and pasted into a grid of the
// manual page: one or two columns, from the selected cell down. The cells are
// read as an imported file's are (one decimal mark for the block, header rows
// left out) and land as a student would have typed them.
#include <string_view>

#include "exchange/exchange_problem.h"
#include "motion/manual_entry.h"

namespace quivela::exchange {

struct PastedBlock {
    int rows = 0;          // grid rows filled
    int columns = 0;       // 1 or 2
    int roundedCells = 0;  // rounded to fit a cell (the digits a 32-bit value keeps did not fit)
    bool rowCountGrew = false;
};

// Fills `what`'s grid of `pages` from `row` (1-based) and grid column `column`
// (1 the values, 2 their errors) down. The number of data grows to the last
// row filled; times pasted make the intervals variable, errors pasted make the
// mode individual (the confirmation reads them from the grid then). A block
// wider than the columns left (PasteTooWide) or longer than the rows left
// (PastePastLastRow) changes nothing.
Outcome<PastedBlock> pasteIntoPages(std::string_view text, Measured what, int column, int row, EntryPages& pages);

} // namespace quivela::exchange
