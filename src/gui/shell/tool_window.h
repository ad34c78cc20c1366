#pragma once
// Base of the nine tool windows: it knows its kind and keeps the window
// contract (the windowAvailable flag goes back to 1 when the window closes).
#include <optional>

#include <QWidget>

#include "gui/shell/shell.h"

namespace quivela::gui {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(Shell& shell, WindowKind kind, QWidget* parent = nullptr);
    ~ToolWindow() override;

    WindowKind kind() const { return kind_; }
    Shell& shell() { return shell_; }
    Lab& lab() { return shell_.lab(); }

    // Runs each time the window becomes the active child window.
    virtual void windowActivated() {} // FormActivate
    // A new motion is in the record: a window that shows it shows the new one now.
    virtual void motionArrived() {}
    // The help topic of a help button in the window's title bar, if it has one.
    virtual std::optional<HelpTopic> titleBarHelp() const { return std::nullopt; }
    // The window's help topic, if it has one: its help button opens it, and F1
    // while the window has the keyboard.
    virtual std::optional<HelpTopic> helpTopic() const { return titleBarHelp(); }

    // Closes the window, with its frame when it sits in one.
    void closeWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void release();

    Shell& shell_;
    WindowKind kind_;
};

// Creates the tool window of `kind` (a test shell may hand out its own instead).
ToolWindow* createToolWindow(WindowKind kind, Shell& shell);

// Has every open tool window show the motion just put in the record. The
// conclusions go first: they write the law that the graphs draw, and the print
// preview places the graphs' print copies.
void showNewMotion(Shell& shell);

} // namespace quivela::gui
