/*
 * Provides the application object, whose notify runs every event delivery through guarded and
 * counts the deliveries that did not complete. It also holds the window-system setup done before
 * that object exists, the guard for paint handlers and the error message box. guardedPaint marks
 * its widget with a property and defers the report through a queued call, so each widget reports
 * at most once and never from inside a paint.
 */
#include "gui/shell/application.h"

#include <QMessageBox>

#include "gui/shell/modal.h"

namespace quivela::gui {

void prepareDesktopPlatform()
{
    // Set only when absent, so a value already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Ties the windows to the installed menu entry, whose icon and name the desktop then shows for them.
    setDesktopFileName(QStringLiteral(QUIVELA_APP_ID));
}

int Application::pastTheGuards_ = 0;

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    bool delivered = false;
    guarded(nullptr, [&] {
        handled = QApplication::notify(receiver, event);
        delivered = true;
    });
    // delivered stays false only when the base notify threw; guarded has then reported the error,
    // the count rises and the event counts as not handled.
    if (!delivered) {
        ++pastTheGuards_;
    }
    return handled;
}

int Application::errorsPastTheGuards() { return pastTheGuards_; }

bool guardedPaint(QWidget* owner, const std::function<void()>& handler)
{
    QString what;
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        what = QString::fromUtf8(error.what());
    } catch (...) {
    }
    // The mark is a dynamic property on the widget itself, so it is kept per widget and nothing
    // here resets it.
    static const char* const kReported = "quivelaPaintErrorReported";
    if (!owner->property(kReported).toBool()) {
        owner->setProperty(kReported, true);
        // Queued, so the message box opens after the paint handler has returned. An exception that
        // is not a std::exception leaves the text empty.
        QMetaObject::invokeMethod(owner, [owner, what] { reportError(what, owner); }, Qt::QueuedConnection);
    }
    return false;
}

void reportError(const QString& what, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    what.isEmpty() ? QStringLiteral("Unexpected error") : what, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    runModal(box);
}

} // namespace quivela::gui
