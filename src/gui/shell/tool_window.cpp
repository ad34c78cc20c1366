/*
 * Base tool window that sets its kind's windowAvailable flag back to 1 when it closes or is
 * destroyed. When it sits in an MDI frame it closes through that frame. A bare F1 opens the
 * window's help topic. showNewMotion tells the open windows of a new motion in a fixed order.
 */
#include "gui/shell/tool_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include "gui/shell/application.h"

namespace quivela::gui {

ToolWindow::ToolWindow(Shell& shell, WindowKind kind, QWidget* parent) : QWidget(parent), shell_(shell), kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ToolWindow::~ToolWindow() { release(); }

// Setting the flag to 1 a second time changes nothing, so both closeEvent and the destructor can
// call this.
void ToolWindow::release() { shell_.lab().windowAvailable[static_cast<std::size_t>(kind_)] = 1; }

void ToolWindow::closeWindow()
{
    // Closing the frame takes the window inside along with it; a window that is not framed closes
    // by itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
}

void showNewMotion(Shell& shell)
{
    for (WindowKind kind : {WindowConclusions, WindowPositionGraph, WindowVelocityGraph, WindowAccelerationGraph,
                            WindowTables, WindowPrintPreview}) {
        // Looked up one at a time: a window may close while another one asks.
        if (auto* window = qobject_cast<ToolWindow*>(shell.toolWindow(kind))) {
            window->motionArrived();
        }
    }
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    release();
    QWidget::closeEvent(event);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare F1 in a window that has a topic is taken. Any other key, or F1 with no topic,
    // goes on to QWidget.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (const std::optional<HelpTopic> topic = helpTopic()) {
            event->accept();
            guarded(this, [this, topic] { shell_.openHelp(*topic); });
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace quivela::gui
