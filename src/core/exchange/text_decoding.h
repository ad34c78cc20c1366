#pragma once
// The bytes of a data file or a pasted block as UTF-8 text, and the check that
// they are text at all.
#include <optional>
#include <string>
#include <string_view>

#include "exchange/delimited_text.h"

namespace quivela::exchange {

struct Decoded {
    std::string text;
    TextEncoding encoding = TextEncoding::utf8;
};

// UTF-8 with or without a byte-order mark, UTF-16 with a mark, otherwise code
// page 1252. Invalid UTF-8 after a UTF-8 mark is read as code page 1252, mark included.
Decoded decode(std::string_view bytes);

// The first control character other than tab and line ends, with its line and
// character column.
std::optional<ExchangeProblem> controlCharacter(std::string_view text);

} // namespace quivela::exchange
