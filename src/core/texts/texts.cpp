/*
 * Picks the row of a language from a TriText and fills numbered marks in a text with values.
 */
#include "texts/texts.h"

#include "errors.h"

namespace quivela {

std::string_view pick(const TriText& text, int language)
{
    switch (language) {
    case Italian: return text.it;
    case English: return text.en;
    case French: return text.fr;
    default: throw RangeError("language index " + std::to_string(language) + " outside 0..2");
    }
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only '%' followed by a digit from 1 to 9 counts as a mark. "%0", a trailing '%' and '%'
        // before any other character are copied as they stand.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // For example, "%2-%1" with {"a", "b"} gives "b-a", while "%3" with two values stays
            // "%3".
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < values.size()) {
                out += values.begin()[k];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string textWith(const TriText& t, int language, std::string_view value)
{
    std::string line = text(t, language);
    // Only the first "%1" is replaced, not every one as in fillText. A row without "%1" comes back
    // unchanged.
    if (const std::size_t at = line.find("%1"); at != std::string::npos) {
        line.replace(at, 2, value);
    }
    return line;
}

} // namespace quivela
