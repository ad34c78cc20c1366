#include "gui/application.h"

#include <QMessageBox>

#include "gui/modal.h"

namespace quivela::gui {

void prepareDesktopPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Ties the windows to the installed menu entry, whose icon and name the desktop then shows for them.
    setDesktopFileName(QStringLiteral(QUIVELA_APP_ID));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded(nullptr, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void reportError(const QString& what, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    what.isEmpty() ? QStringLiteral("Unexpected error") : what, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    runModal(box);
}

} // namespace quivela::gui
