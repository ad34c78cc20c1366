#pragma once
// The interface language for a Qt locale.
#include <cstdint>

class QLocale;

namespace quivela::gui {

// Italian, English or French for the locales of those languages the program
// knows; English for any other.
std::uint8_t languageFromLocale(const QLocale& locale);

} // namespace quivela::gui
