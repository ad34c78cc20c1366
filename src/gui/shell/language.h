#pragma once
// The interface language for a Qt locale, and Qt's own texts in it.
#include <cstdint>

class QLocale;

namespace quivela::gui {

// Italian, English or French for the locales of those languages the program
// knows; English for any other.
std::uint8_t languageFromLocale(const QLocale& locale);

// Qt's own dialogs and buttons (file and print dialogs, Yes and No) speak
// `language` from now on, in place of the language set before.
void useQtTranslations(std::uint8_t language);

} // namespace quivela::gui
