#include "gui/tool_window.h"

// One line per window kind; each returns its window once it is built.
namespace quivela::gui {

ToolWindow* createToolWindow(WindowKind kind, Shell& shell)
{
    (void)shell;
    switch (kind) {
    case WindowDataEntry: return nullptr;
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

} // namespace quivela::gui
