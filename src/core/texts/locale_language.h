#pragma once
// The interface language chosen from the user's locale.
#include <cstdint>
#include <string_view>

namespace quivela {

// The locale identifier of a language and territory code pair ("it", "CH"),
// for the pairs the language table knows; 0 for any other.
int localeIdentifier(std::string_view language, std::string_view territory);

// The language for a locale identifier: English, French and Italian variants of
// the table; any other identifier leaves `current` unchanged.
std::uint8_t languageForLocale(int localeId, std::uint8_t current);

} // namespace quivela
