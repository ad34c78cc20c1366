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

} // namespace quivela
