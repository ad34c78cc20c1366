#include "gui/tool_window.h"
#include "gui/ttabellas.h"

#include "gui/tfine.h"

// One case per window kind: each creates its window once it is built.
namespace quivela::gui {

ToolWindow* createToolWindow(WindowKind kind, Shell& shell)
{
    (void)shell;
    switch (kind) {
    case WindowDataEntry: return nullptr;
    case WindowGuide: return nullptr;
    case WindowTables: return new TTabellas(shell);
    case WindowPositionGraph: return nullptr;
    case WindowVelocityGraph: return nullptr;
    case WindowAccelerationGraph: return nullptr;
    case WindowConclusions: return new Tfine(shell);
    case WindowSimulation: return nullptr;
    case WindowPrintPreview: return nullptr;
    }
    return nullptr;
}

bool isToolWindowBuilt(WindowKind kind)
{
    switch (kind) {
    case WindowDataEntry: return false;
    case WindowGuide: return false;
    case WindowTables: return true;
    case WindowPositionGraph: return false;
    case WindowVelocityGraph: return false;
    case WindowAccelerationGraph: return false;
    case WindowConclusions: return true;
    case WindowSimulation: return false;
    case WindowPrintPreview: return false;
    }
    return false;
}

} // namespace quivela::gui
