/*
 * Builds delimited text in one string: the constructor may start it with the UTF-8 byte-order
 * mark, each row() appends its fields joined by the separator and ended by CR LF, and take() moves
 * the text out.
 */
#include "exchange/delimited_writer.h"

#include "motion/numbers.h"

namespace quivela::exchange {

DelimitedWriter::DelimitedWriter(char separator, bool decimalComma, bool byteOrderMark)
    : separator_(separator), decimalComma_(decimalComma)
{
    if (byteOrderMark) {
        out_ = "\xEF\xBB\xBF";
    }
}

void DelimitedWriter::row(const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out_ += separator_;
        }
        field(cells[i]);
    }
    out_ += "\r\n";
}

void DelimitedWriter::field(std::string text)
{
    // Only numbers change their decimal mark; names and other texts stay.
    if (decimalComma_ && parseNumber(text)) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
    }
    // A field is quoted when it holds the separator, a quote or a line end, or starts or ends with
    // a space; inner quotes are doubled, so a"b becomes "a""b". Under a decimal comma with ',' as
    // separator, '1.5' becomes '1,5' and is then quoted.
    const bool quote = text.find_first_of(std::string{separator_, '"', '\r', '\n'}) != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        out_ += text;
        return;
    }
    out_ += '"';
    for (char c : text) {
        out_ += c;
        if (c == '"') {
            out_ += '"';
        }
    }
    out_ += '"';
}

} // namespace quivela::exchange
