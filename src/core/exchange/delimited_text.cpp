/*
 * Reads a whole delimited file into a table of header, data and trailing rows. readDelimitedText
 * checks the size, the decoding, control characters and emptiness. chooseLayout then splits a
 * sample of at most kSampleRows rows once per separator and scores it under each decimal mark. The
 * winning pair drives a second, unlimited splitRows over the full text, and this is the only pass
 * that reports an unclosed quote. Whether a cell is a number is always decided by readDecimal,
 * through countNumbers and isNumberCell, so the layout choice, the start of the data and its end
 * all agree. Headings are built last, from the header rows and the data's column count.
 */
#include "exchange/delimited_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "exchange/decimal_text.h"
#include "exchange/text_decoding.h"
#include "texts/utf8.h"
#include "exchange/units.h"

namespace quivela::exchange {

namespace {

// Rows looked at to find the separator and the decimal mark.
constexpr std::size_t kSampleRows = 200;

struct SplitRow {
    TextRow row;
    bool afterBlank = false; // an empty line came before it
};

struct Split {
    std::vector<SplitRow> rows;
    std::optional<ExchangeProblem> problem; // a quoted cell left open
};

// Rows of cells, quotes as in RFC 4180 (a quoted cell may hold separators,
// doubled quotes and line ends). Lines whose cells are all empty are left
// out. Stops after `maxRows` rows.
Split splitRows(std::string_view text, Separator separator, std::size_t maxRows)
{
    Split out;
    const char sep = separatorChar(separator);
    const bool blanks = separator == Separator::blanks;
    // A tab counts as a blank around cells except when it is the separator itself; in blanks mode
    // runs of these characters are the separator, so `sep` is not consulted there.
    const auto isSpace = [&](char c) { return c == ' ' || (c == '\t' && separator != Separator::tab); };
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };

    std::size_t i = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool blankBefore = false;
    // Steps past one line end, taking CR LF as a single end, and keeps `line` and `lineStart`
    // current for row numbers and for the column of an unclosed quote.
    const auto endLine = [&]() {
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        ++i;
        ++line;
        lineStart = i;
    };

    // maxRows counts only kept rows; blank lines skipped below do not use it up.
    while (i < text.size() && out.rows.size() < maxRows) {
        SplitRow current;
        current.row.line = line;
        bool rowDone = false;
        while (!rowDone) {
            // Blanks before each cell are skipped, so a quote after spaces still opens a quoted
            // cell.
            while (i < text.size() && isSpace(text[i])) {
                ++i;
            }
            std::string cell;
            bool quoted = false;
            if (i < text.size() && text[i] == '"') {
                quoted = true;
                const int openLine = line;
                const std::size_t openAt = i;
                const std::size_t openLineStart = lineStart;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        // A doubled quote inside a quoted cell stands for one quote character.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // A CR, LF or CR LF inside quotes is stored as a single newline and still
                    // advances the line count, so later rows keep their true line numbers.
                    if (isLineEnd(text[i])) {
                        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
                        cell += '\n';
                        i += crlf ? 2 : 1;
                        ++line;
                        lineStart = i;
                        continue;
                    }
                    cell += text[i++];
                }
                // The column counts characters, not bytes, from the line's start up to and
                // including the opening quote: UTF-8 continuation bytes add nothing, so a quote
                // after 'é,' (three bytes, two characters) gets column 3. The rows split so far
                // are returned along with the problem.
                if (!closed) {
                    ExchangeProblem p{ProblemKind::UnclosedQuote};
                    p.line = openLine;
                    int column = 0;
                    for (std::size_t k = openLineStart; k <= openAt; ++k) {
                        column += isUtf8Continuation(static_cast<unsigned char>(text[k])) ? 0 : 1;
                    }
                    p.column = column;
                    out.problem = p;
                    return out;
                }
            }
            // What follows a closing quote up to the separator is kept as written.
            const std::size_t start = i;
            // In blanks mode a cell ends at the first blank, otherwise at the separator; after a
            // quoted part the rest is appended, so '"ab" c,' gives the cell 'ab c'.
            while (i < text.size() && !isLineEnd(text[i]) && (blanks ? !isSpace(text[i]) : text[i] != sep)) {
                ++i;
            }
            std::string_view rest = text.substr(start, i - start);
            while (!rest.empty() && isSpace(rest.back())) {
                rest.remove_suffix(1);
            }
            cell += rest;
            if (blanks) {
                while (i < text.size() && isSpace(text[i])) {
                    ++i;
                }
            }
            // In blanks mode an unquoted empty cell comes only from a line holding nothing but
            // blanks, so it is dropped; with a separator character an empty cell keeps its column,
            // and 'a,,b' gives three cells.
            if (!cell.empty() || quoted || !blanks) {
                current.row.cells.push_back(std::move(cell));
            }
            if (i >= text.size() || isLineEnd(text[i])) {
                rowDone = true;
                if (i < text.size()) {
                    endLine();
                }
            } else if (!blanks) {
                ++i; // the separator
            }
        }
        // A row with no cells or only empty ones (an empty line, or ',,,' under commas) is not
        // kept, but it marks the next kept row as following a blank line, which can end the data
        // in readDelimitedText.
        const bool empty = std::all_of(current.row.cells.begin(), current.row.cells.end(),
                                       [](const std::string& c) { return c.empty(); });
        if (empty) {
            blankBefore = true;
            continue;
        }
        current.afterBlank = blankBefore;
        blankBefore = false;
        out.rows.push_back(std::move(current));
    }
    return out;
}

bool isNumberCell(std::string_view cell, char mark) { return readDecimal(cell, mark).has_value(); }

struct RowCounts {
    int numbers = 0;
    int filled = 0; // non-empty cells
};

// Empty cells count neither as numbers nor as texts, so the row '1.5,,x' gives 1 number out of 2
// filled cells.
RowCounts countNumbers(const TextRow& row, char mark)
{
    RowCounts c;
    for (const std::string& cell : row.cells) {
        if (!cell.empty()) {
            ++c.filled;
            c.numbers += isNumberCell(cell, mark) ? 1 : 0;
        }
    }
    return c;
}

// The most frequent of some counts (the smallest among equals).
int modalOf(const std::map<int, int>& counts)
{
    // With no counts at all the result is 0.
    int modal = 0;
    int most = 0;
    for (const auto& [value, times] : counts) {
        if (times > most) {
            most = times;
            modal = value;
        }
    }
    return modal;
}

struct Candidate {
    Separator separator;
    char mark;
    // How well the sample reads: whether its rows hold two numbers or more,
    // numbers less texts over the rows that hold numbers, and the cells of a
    // row; ties go to the earlier candidate.
    std::tuple<bool, int, int> score;
};

// Rows without any number are left out of all three parts. Example: a decimal-comma file with rows
// '1,5;2,5'. Under semicolons and ',' each row adds 2 to the balance. Under commas and '.' the
// cells '1', '5;2', '5' give 2 numbers and one text, adding 1. The semicolon reading wins on
// balance.
std::tuple<bool, int, int> scoreOf(const std::vector<SplitRow>& rows, char mark)
{
    int balance = 0;
    std::map<int, int> numbersPerRow;
    std::map<int, int> cellsPerRow;
    for (const SplitRow& r : rows) {
        const RowCounts c = countNumbers(r.row, mark);
        if (c.numbers > 0) {
            balance += c.numbers - (c.filled - c.numbers);
            ++numbersPerRow[c.numbers];
            ++cellsPerRow[static_cast<int>(r.row.cells.size())];
        }
    }
    // Tuples compare element by element, so reading two numbers per row outranks any balance, and
    // the balance outranks the typical cell count.
    return {modalOf(numbersPerRow) >= 2, balance, modalOf(cellsPerRow)};
}

// The comma mark is never tried with comma separators. Only a strictly higher score replaces the
// best, so ties go to tab, then semicolon, comma and blanks, and to '.' before ','. An unclosed
// quote in a sample is ignored here; the full split reports it.
Candidate chooseLayout(std::string_view text, const ReadChoices& choices)
{
    std::vector<Separator> separators{Separator::tab, Separator::semicolon, Separator::comma, Separator::blanks};
    if (choices.separator) {
        separators = {*choices.separator};
    }
    std::optional<Candidate> best;
    for (Separator s : separators) {
        const Split sample = splitRows(text, s, kSampleRows);
        for (char mark : {'.', ','}) {
            if ((choices.decimalMark && mark != *choices.decimalMark) || (mark == ',' && s == Separator::comma)) {
                continue;
            }
            Candidate c{s, mark, scoreOf(sample.rows, mark)};
            if (!best || c.score > best->score) {
                best = c;
            }
        }
    }
    if (best) {
        return *best;
    }
    // Only a decimal comma with comma separators leaves no candidate: as asked.
    return Candidate{Separator::comma, ',', {}};
}

bool hasMark(const std::vector<TextRow>& rows, char mark)
{
    for (const TextRow& row : rows) {
        for (const std::string& cell : row.cells) {
            // A cell counts only if it holds the mark and also reads as a number, so neither '15'
            // nor a text such as 'a,b' makes the mark seen.
            if (cell.find(mark) != std::string::npos && isNumberCell(cell, mark)) {
                return true;
            }
        }
    }
    return false;
}

bool covered(const std::vector<TextRow>& rows, std::size_t above, std::size_t column)
{
    // True when any of the first `above` rows has a non-empty cell in this column; a row too short
    // to reach the column does not count.
    for (std::size_t r = 0; r < above; ++r) {
        if (column < rows[r].cells.size() && !rows[r].cells[column].empty()) {
            return true;
        }
    }
    return false;
}

// The last of two or more header rows is a units row when each of its texts
// is a unit (or a bracketed text) standing under a text of a row above.
bool isUnitsRow(const std::vector<TextRow>& header)
{
    // A single header row cannot be a units row, since there would be no names above it.
    if (header.size() < 2) {
        return false;
    }
    const TextRow& last = header.back();
    bool any = false;
    for (std::size_t j = 0; j < last.cells.size(); ++j) {
        const std::string& cell = last.cells[j];
        if (cell.empty()) {
            continue;
        }
        const bool bracketed = cell.size() >= 2 && ((cell.front() == '(' && cell.back() == ')') ||
                                                    (cell.front() == '[' && cell.back() == ']'));
        // One unrecognised text, or one unit with nothing written above it, rejects the whole row;
        // empty cells are skipped, but at least one unit is required.
        if (!(bracketed || isKnownUnit(cell)) || !covered(header, header.size() - 1, j)) {
            return false;
        }
        any = true;
    }
    return any;
}

// Gives one heading per data column, whether the header rows are wider or narrower. Name rows are
// read top down: a later row's unit replaces an earlier one, and the name ends as the last
// non-empty text. A units row, when there is one, then sets the unit over all of them.
std::vector<ColumnHeading> headingsOf(const std::vector<TextRow>& header, bool unitsRow, int columns)
{
    std::vector<ColumnHeading> headings(static_cast<std::size_t>(columns));
    const std::size_t nameRows = header.size() - (unitsRow ? 1 : 0);
    for (std::size_t j = 0; j < headings.size(); ++j) {
        ColumnHeading& h = headings[j];
        for (std::size_t r = 0; r < nameRows; ++r) {
            if (j >= header[r].cells.size() || header[r].cells[j].empty()) {
                continue;
            }
            NamedUnit split = splitHeading(header[r].cells[j]);
            if (!split.unit.empty()) {
                h.unit = split.unit;
                h.unitLine = header[r].line;
            }
            // The name is copied before being moved into `names`, since the move would leave it
            // empty.
            h.name = split.name;
            h.names.push_back(std::move(split.name));
        }
        if (unitsRow && j < header.back().cells.size() && !header.back().cells[j].empty()) {
            h.unit = bareUnit(header.back().cells[j]);
            h.unitLine = header.back().line;
        }
    }
    return headings;
}

} // namespace

char separatorChar(Separator separator)
{
    switch (separator) {
    case Separator::tab: return '\t';
    case Separator::semicolon: return ';';
    case Separator::comma: return ',';
    case Separator::blanks: return ' ';
    }
    // Reached only for a value outside the four enumerators.
    return ',';
}

std::optional<float> cellNumber(const DelimitedTable& table, std::string_view cell)
{
    const auto number = readDecimal(cell, table.decimalMark);
    // Returns nothing when the text is not a number under the table's mark, or when the number is
    // beyond any float.
    return number ? floatValue(*number) : std::nullopt;
}

Outcome<DelimitedTable> readDelimitedText(std::string_view bytes, const ReadChoices& choices)
{
    // The size is checked on the raw bytes, before decoding; the problem reports the limit in MiB,
    // so 64 << 20 bytes gives 64.
    if (bytes.size() > kLargestDataFile) {
        ExchangeProblem p{ProblemKind::TooLarge};
        p.number = static_cast<long long>(kLargestDataFile >> 20);
        return p;
    }
    const Decoded decoded = decode(bytes);
    if (auto problem = controlCharacter(decoded.text)) {
        return *problem;
    }
    // Text made only of blanks, line ends, commas and semicolons holds no cell at all, so it is
    // reported as empty before any layout is tried.
    if (decoded.text.find_first_not_of(" \t\r\n,;") == std::string::npos) {
        return ExchangeProblem{ProblemKind::Empty};
    }
    const Candidate layout = chooseLayout(decoded.text, choices);
    // A row limit above the text's length can never be reached, so this split reads every row.
    Split split = splitRows(decoded.text, layout.separator, decoded.text.size() + 1);
    if (split.problem) {
        return *split.problem;
    }

    // The data start at the first row of numbers. A row that also holds texts
    // (a bad cell, a column of clock times or labels) starts them too when it
    // has the cells of the data and the row below has numbers where it has.
    std::vector<SplitRow>& rows = split.rows;
    // The usual cell count of rows that hold numbers, taken from the same first rows the layout
    // sampled; startsData needs it to accept a mixed row.
    std::map<int, int> widths;
    for (std::size_t r = 0; r < rows.size() && r < kSampleRows; ++r) {
        if (countNumbers(rows[r].row, layout.mark).numbers > 0) {
            ++widths[static_cast<int>(rows[r].row.cells.size())];
        }
    }
    const int width = modalOf(widths);
    // Example with width 3: '12:00:01;1.5;2.0' followed by '12:00:02;1.6;2.1' starts the data,
    // since its numeric columns 1 and 2 are numeric below. The row 't;1;x' above a row with text
    // in column 1 does not.
    const auto startsData = [&](std::size_t r) {
        const TextRow& row = rows[r].row;
        const RowCounts c = countNumbers(row, layout.mark);
        // A row of only numbers starts the data whatever its width; a row of only texts never
        // does.
        if (c.numbers == 0 || c.numbers == c.filled) {
            return c.numbers > 0;
        }
        if (static_cast<int>(row.cells.size()) != width) {
            return false;
        }
        // The last row has nothing below it to check, so its width alone decides.
        if (r + 1 == rows.size()) {
            return true;
        }
        const TextRow& next = rows[r + 1].row;
        for (std::size_t j = 0; j < row.cells.size(); ++j) {
            if (isNumberCell(row.cells[j], layout.mark) &&
                (j >= next.cells.size() || !isNumberCell(next.cells[j], layout.mark))) {
                return false;
            }
        }
        return true;
    };
    std::size_t start = 0;
    while (start < rows.size() && !startsData(start)) {
        ++start;
    }
    if (start == rows.size()) {
        return ExchangeProblem{ProblemKind::NoNumbers};
    }
    const auto dataStart = rows.begin() + static_cast<std::ptrdiff_t>(start);
    // After a blank line, a row without any number starts another part.
    const auto dataEnd = std::find_if(std::next(dataStart), rows.end(), [&](const SplitRow& r) {
        return r.afterBlank && countNumbers(r.row, layout.mark).numbers == 0;
    });

    DelimitedTable table;
    table.encoding = decoded.encoding;
    table.separator = layout.separator;
    table.decimalMark = layout.mark;
    // Rows are moved out of the split, which is not used again; the header rows must be in place
    // before isUnitsRow and headingsOf read them.
    for (auto r = rows.begin(); r != dataStart; ++r) {
        table.headerRows.push_back(std::move(r->row));
    }
    table.rows.reserve(static_cast<std::size_t>(dataEnd - dataStart));
    for (auto r = dataStart; r != dataEnd; ++r) {
        // The column count is the widest data row; header and trailing rows do not widen it, so
        // header texts beyond it get no heading.
        table.columnCount = std::max(table.columnCount, static_cast<int>(r->row.cells.size()));
        table.rows.push_back(std::move(r->row));
    }
    for (auto r = dataEnd; r != rows.end(); ++r) {
        table.trailingRows.push_back(std::move(r->row));
    }
    // Only the data rows are searched for the mark.
    table.decimalMarkSeen = hasMark(table.rows, table.decimalMark);
    table.unitsRow = isUnitsRow(table.headerRows);
    table.headings = headingsOf(table.headerRows, table.unitsRow, table.columnCount);
    return table;
}

} // namespace quivela::exchange
