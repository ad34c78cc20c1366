/*
 * Shows one help topic in a browser window of its own. The help pages are compiled-in Qt
 * resources, one per language. showTopic picks the language's page, sets its fragment to the
 * topic's anchor, and then shows, raises and activates the window.
 */
#include "gui/help/help_window.h"

#include <QUrl>

#include "texts/shell_texts.h"

// The topics live in the resources of a static library: register them by hand.
static void registerHelpTopics() { Q_INIT_RESOURCE(quivela); }

namespace quivela::gui {

namespace {

// Italian and French get their own pages; every other language value falls back to the English
// page.
const char* languageCode(std::uint8_t language)
{
    switch (language) {
    case Italian: return "it";
    case French: return "fr";
    default: return "en";
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent)
{
    registerHelpTopics();
    setObjectName(QStringLiteral("help"));
    // Although it is a QTextBrowser, the widget becomes a top-level window, and it is deleted when
    // the user closes it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(true);
    resize(560, 440);
}

// The title is the program name, " - ", then the help title. For topic Tables (300) in French, the
// source becomes qrc:/help/fr.html#c300. Calling the method again on an open window only moves it
// to the new anchor.
void HelpWindow::showTopic(std::uint8_t language, HelpTopic topic)
{
    const auto title = pick(texts::kTitles[texts::TitleProgram], language);
    const auto help = pick(texts::kHelpTitle, language);
    setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())) + QStringLiteral(" - ") +
                   QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size())));
    const QString page = QStringLiteral("qrc:/help/%1.html").arg(QLatin1String(languageCode(language)));
    QUrl url(page);
    url.setFragment(QStringLiteral("c%1").arg(static_cast<int>(topic)));
    setSource(url);
    show();
    raise();
    activateWindow();
}

} // namespace quivela::gui
