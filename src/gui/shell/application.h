#pragma once
// The application object of the desktop program: a run-time error that escapes
// an event handler is shown in a message box and the program goes on.
#include <QApplication>

#include <functional>
#include <type_traits>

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

    // The last resort: what a handler threw past its guard is reported here.
    bool notify(QObject* receiver, QEvent* event) override;

    // How many errors reached the last resort (each one unwound through Qt).
    static int errorsPastTheGuards();

private:
    static int pastTheGuards_;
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

// Runs the part of a paint handler that may throw; false when it threw. A paint
// opens no window: the error is reported once the paint is over, and once only
// for `owner`, whose later repaints then fail quietly (the caller paints what
// it can instead) rather than raising a report after each report.
bool guardedPaint(QWidget* owner, const std::function<void()>& handler);

// The slot to connect in place of `handler` (a member function of `owner`, or
// any callable): it runs the handler through guarded, so that nothing it
// throws unwinds through Qt's event delivery, which is undefined. It takes as
// many of the signal's arguments as the handler does.
//   connect(ok, &QPushButton::clicked, this, guard(this, &DataEntryWindow::confirmManualData));
template <class Owner, class Handler>
auto guard(Owner* owner, Handler handler)
{
    return [owner, handler](auto... args)
               -> std::enable_if_t<std::is_member_function_pointer_v<Handler>
                                       ? std::is_invocable_v<Handler, Owner*, decltype(args)...>
                                       : std::is_invocable_v<Handler, decltype(args)...>> {
        guarded(owner, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                std::invoke(handler, owner, args...);
            } else {
                std::invoke(handler, args...);
            }
        });
    };
}

} // namespace quivela::gui
