#pragma once
// Trilingual texts: one row per language, looked up by the language index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quivela {

enum Language : std::uint8_t { Italian = 0, English = 1, French = 2 };

struct TriText {
    std::string_view it;
    std::string_view en;
    std::string_view fr;
};

// The row of `language`; any index outside 0..2 raises RangeError.
std::string_view pick(const TriText& text, int language);
inline std::string text(const TriText& t, int language) { return std::string(pick(t, language)); }
// The row of `language` with its "%1" replaced by `value`.
std::string textWith(const TriText& t, int language, std::string_view value);

// `pattern` with %1 .. %9 replaced by the values in order; a mark without a
// value stays as it is.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace quivela
