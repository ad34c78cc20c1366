#pragma once
// The tool windows in the main window's multiple-document area: opening one of
// each kind (or raising the one that is open), activating, listing, arranging
// and closing them.
#include <array>
#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include "gui/shell/tool_window.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace quivela::gui {

class WindowHost : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ToolWindow*(WindowKind, Shell&)>;

    // `owner` shows the error reports; `allClosed` runs whenever the last tool window has gone.
    WindowHost(Shell& shell, QWidget* owner, std::function<void()> allClosed);

    // The area the windows open in, once the splash has ended; until then no window opens.
    void attach(QMdiArea* area);
    QMdiArea* area() const { return area_; }
    // Where tool windows come from (createToolWindow unless a test replaces it).
    void setFactory(Factory factory) { factory_ = std::move(factory); }

    void openOrRaise(WindowKind kind);
    // The open tool window of `kind`, or nullptr.
    QWidget* toolWindow(WindowKind kind) const;
    // The tool window of the active frame, or nullptr.
    const ToolWindow* activeToolWindow() const;
    bool noneOpen() const;

    void closeAll();
    void tile();
    void cascade();
    void arrangeIcons();
    // The menu lists the open windows under its own commands each time it opens.
    void setWindowMenu(QMenu* menu);

    // A window's activation that another one's handed on (it closed itself while
    // activating) shows no messages: the user was just told the same cause.
    bool quiet() const { return activation_ == Activation::HandedOn; }

private:
    // Only a change of child window made by the user activates a tool window.
    enum class Activation {
        Idle,
        Framing,    // a window is being framed and placed; it activates once in place
        ClosingAll, // every window is closing: none evaluates, asks or complains on its way out
        Activating, // a tool window runs its activation
        HandedOn,   // ... one that a window closing itself while activating handed on
    };

    void frameActivated(QMdiSubWindow* frame);
    void listWindows();

    Shell& shell_;
    QWidget* owner_;
    std::function<void()> allClosed_;
    Factory factory_;
    QMdiArea* area_ = nullptr;
    std::array<QPointer<QMdiSubWindow>, kWindowKinds> frames_{};
    std::array<QSize, kWindowKinds> designSizes_{}; // each frame's size when it opened
    QPointer<QMdiSubWindow> lastActivated_;
    Activation activation_ = Activation::Idle;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
};

} // namespace quivela::gui
