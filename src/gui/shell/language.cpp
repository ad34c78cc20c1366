/*
 * Maps a Qt locale to the program's language code and swaps in Qt's own translation file for that
 * language, with at most one translator of this kind installed at a time.
 */
#include "gui/shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "texts/locale_language.h"
#include "texts/texts.h"

namespace quivela::gui {

std::uint8_t languageFromLocale(const QLocale& locale)
{
    const QString name = locale.name(); // e.g. "it_CH"
    // "it_CH" gives language "it" and territory "CH"; a name without an underscore gives an empty
    // territory.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1, 1);
    const int id = localeIdentifier(language.toStdString(), territory.toStdString());
    // English is the answer for any locale the table does not know.
    return languageForLocale(id, English);
}

void useQtTranslations(std::uint8_t language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // The QPointer turns null if the translator is deleted elsewhere, so the removal below runs
    // only for a translator that still exists.
    static QPointer<QTranslator> installed; // belongs to the application
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    // Any language other than Italian or French loads the English file.
    const char* code = language == Italian ? "it" : (language == French ? "fr" : "en");
    auto* translator = new QTranslator(application);
    // Without Qt's translations installed the dialogs stay in English.
    if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The previous translator has already been removed at this point, so after a failed load
        // no Qt translation is installed.
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace quivela::gui
