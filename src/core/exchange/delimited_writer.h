#pragma once
// Rows of cells as delimited text that spreadsheets read: fields quoted as
// RFC 4180 says, lines ended by CR LF.
#include <string>
#include <vector>

namespace quivela::exchange {

class DelimitedWriter {
public:
    // `decimalComma` writes the numbers' decimal point as a comma; `byteOrderMark`
    // starts the text with UTF-8's mark.
    DelimitedWriter(char separator, bool decimalComma, bool byteOrderMark);

    void row(const std::vector<std::string>& cells);
    std::string take() { return std::move(out_); }

private:
    void field(std::string text);

    char separator_;
    bool decimalComma_;
    std::string out_;
};

} // namespace quivela::exchange
