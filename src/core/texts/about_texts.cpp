/*
 * Returns one line of the about text in one language, first checking the line against kAboutLines
 * and the language against the Italian..French range, and throwing RangeError otherwise.
 */
#include "texts/about_texts.h"

#include <string>

#include "errors.h"

namespace quivela::texts {

std::string_view aboutLine(int line, int language)
{
    if (line < 0 || line >= kAboutLines) {
        throw RangeError("about line " + std::to_string(line) + " outside 0..82");
    }
    if (language < Italian || language > French) {
        throw RangeError("language index " + std::to_string(language) + " outside 0..2");
    }
    return kAboutText[static_cast<std::size_t>(language)][static_cast<std::size_t>(line)];
}

} // namespace quivela::texts
