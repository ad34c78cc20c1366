/*
 * Handles the help menu's commands that open the maker's mail address, the maker's home page and
 * Tinfo. Each address goes through openMakerAddress, which reports a URL the desktop will not open
 * and otherwise minimises the main window.
 */
#include "gui/info_commands.h"

#include <QDesktopServices>
#include <QWidget>

#include "gui/modal.h"
#include "gui/qt_text.h"
#include "gui/tinfo.h"
#include "texts/about_texts.h"

namespace quivela::gui {

QUrl contactMailUrl() { return QUrl(QStringLiteral("mailto:") + toQString(texts::kContactMail)); }

QUrl homePageUrl() { return QUrl(toQString(texts::kHomePage)); }

void openMakerAddress(Shell& shell, QWidget* mainWindow, const QUrl& url)
{
    // On failure, the failure text and the URL are shown, and the main window is not minimised.
    if (!QDesktopServices::openUrl(url)) {
        shell.showMessage(text(texts::kOpenFailed, shell.lab().language), url.toString().toStdString());
        return;
    }
    if (mainWindow != nullptr) {
        mainWindow->showMinimized();
    }
}

void email1Click(Shell& shell, QWidget* mainWindow) { openMakerAddress(shell, mainWindow, contactMailUrl()); }

void KWHomepage1Click(Shell& shell, QWidget* mainWindow) { openMakerAddress(shell, mainWindow, homePageUrl()); }

void Informazioni1Click(Shell& shell, QWidget* mainWindow)
{
    // Tinfo is built with the current language and run modally; mailRequested is read only after
    // it closes, to decide whether to open the contact mail.
    Tinfo about(shell.lab().language, mainWindow);
    runModal(about);
    if (about.mailRequested()) {
        openMakerAddress(shell, mainWindow, contactMailUrl());
    }
}

} // namespace quivela::gui
