/*
 * Opens the maker's mail address or home page through the desktop, and runs the about window. All
 * three paths go through openMakerAddress, which reports a failed open and otherwise minimises the
 * main window so that the mail client or browser is visible.
 */
#include "gui/help/info_commands.h"

#include <QDesktopServices>
#include <QWidget>

#include "gui/shell/modal.h"
#include "gui/shell/qt_text.h"
#include "gui/help/about_window.h"
#include "texts/about_texts.h"

namespace quivela::gui {

QUrl contactMailUrl() { return QUrl(QStringLiteral("mailto:") + toQString(texts::kContactMail)); }

QUrl homePageUrl() { return QUrl(toQString(texts::kHomePage)); }

void openMakerAddress(Shell& shell, QWidget* mainWindow, const QUrl& url)
{
    // When the desktop cannot open the URL, the failure text and the URL itself are shown, and the
    // main window keeps its state.
    if (!QDesktopServices::openUrl(url)) {
        shell.showMessage(text(texts::kOpenFailed, shell.lab().language), url.toString().toStdString());
        return;
    }
    if (mainWindow != nullptr) {
        mainWindow->showMinimized();
    }
}

void writeToMaker(Shell& shell, QWidget* mainWindow) { openMakerAddress(shell, mainWindow, contactMailUrl()); }

void openHomePage(Shell& shell, QWidget* mainWindow) { openMakerAddress(shell, mainWindow, homePageUrl()); }

void showAbout(Shell& shell, QWidget* mainWindow)
{
    // The about window runs modally and only then is asked whether the site name was clicked, so
    // the mail client opens after the window has closed.
    AboutWindow about(shell.lab().language, mainWindow);
    runModal(about);
    if (about.mailRequested()) {
        openMakerAddress(shell, mainWindow, contactMailUrl());
    }
}

} // namespace quivela::gui
