/*
 * Maps a Qt locale to one of the program's interface languages, with English for any locale not
 * recognised.
 */
#include "gui/language.h"

#include <QLocale>

#include "texts/locale_language.h"
#include "texts/texts.h"

namespace quivela::gui {

std::uint8_t languageFromLocale(const QLocale& locale)
{
    // The name is split at the underscore. "it_CH" gives "it" and "CH", and a name without a
    // territory gives an empty territory string.
    const QString name = locale.name(); // e.g. "it_CH"
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1, 1);
    const int id = localeIdentifier(language.toStdString(), territory.toStdString());
    return languageForLocale(id, English);
}

} // namespace quivela::gui
