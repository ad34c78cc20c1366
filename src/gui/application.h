#pragma once
// The application object of the desktop program: a run-time error that escapes
// an event handler is shown in a message box and the program goes on.
#include <QApplication>

namespace quivela::gui {

// Settings of the window system taken before the application object exists.
// Without the X shared-memory images every repaint goes out at once instead of
// waiting for the server: the idle clock then wakes the program twice a second
// rather than three or four times. A value the user set is kept.
void prepareDesktopPlatform();

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error report for a failed command (a message box titled with the
// application's name) and returns once the user closed it.
void reportError(const QString& what, QWidget* parent = nullptr);

// Runs one event handler: whatever it throws is reported and the program goes on.
template <class Handler>
void guarded(QWidget* parent, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()), parent);
    } catch (...) {
        reportError(QString(), parent);
    }
}

} // namespace quivela::gui
