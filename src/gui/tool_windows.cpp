#include "gui/timdati.h"
#include "gui/tool_window.h"

// One case per window kind: each creates its window once it is built.
namespace quivela::gui {

ToolWindow* createToolWindow(WindowKind kind, Shell& shell)
{
    (void)shell;
    switch (kind) {
    case WindowDataEntry: return new Timdati(shell);
    case WindowGuide: return nullptr;
    case WindowTables: return nullptr;
    case WindowPositionGraph: return nullptr;
    case WindowVelocityGraph: return nullptr;
    case WindowAccelerationGraph: return nullptr;
    case WindowConclusions: return nullptr;
    case WindowSimulation: return nullptr;
    case WindowPrintPreview: return nullptr;
    }
    return nullptr;
}

bool isToolWindowBuilt(WindowKind kind)
{
    switch (kind) {
    case WindowDataEntry: return true;
    case WindowGuide: return false;
    case WindowTables: return false;
    case WindowPositionGraph: return false;
    case WindowVelocityGraph: return false;
    case WindowAccelerationGraph: return false;
    case WindowConclusions: return false;
    case WindowSimulation: return false;
    case WindowPrintPreview: return false;
    }
    return false;
}

} // namespace quivela::gui
