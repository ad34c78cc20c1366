#pragma once
// Commands of the main window's help menu that reach outside the program: the
// maker's e-mail address, the home page and the about window.
#include <QUrl>

#include "gui/shell/shell.h"

class QWidget;

namespace quivela::gui {

QUrl contactMailUrl();
QUrl homePageUrl();

// Hands `url` to the desktop (mail client or browser) and minimises
// `mainWindow` so that it shows; when nothing opens it, says so instead.
void openMakerAddress(Shell& shell, QWidget* mainWindow, const QUrl& url);

void writeToMaker(Shell& shell, QWidget* mainWindow); // email1Click
void openHomePage(Shell& shell, QWidget* mainWindow); // KWHomepage1Click
// Shows the about window; a click on its site name opens the contact mail, as e-mail does.
void showAbout(Shell& shell, QWidget* mainWindow); // Informazioni1Click

} // namespace quivela::gui
