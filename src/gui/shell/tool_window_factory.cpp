/*
 * Maps each window kind to a newly created tool window. The window has no parent until the caller
 * frames it. When no case matches, the result is nullptr, which openOrRaise handles by setting the
 * kind available again and opening nothing.
 */
#include "gui/entry/data_entry_window.h"
#include "gui/shell/tool_window.h"

#include "gui/conclusions/conclusions_window.h"
#include "gui/graphs/acceleration_graph_window.h"
#include "gui/graphs/position_graph_window.h"
#include "gui/graphs/velocity_graph_window.h"
#include "gui/help/guide_window.h"
#include "gui/simulation/simulation_window.h"
#include "gui/printing/print_preview_window.h"
#include "gui/tables/tables_window.h"

// One case per window kind.
namespace quivela::gui {

ToolWindow* createToolWindow(WindowKind kind, Shell& shell)
{
    switch (kind) {
    case WindowDataEntry: return new DataEntryWindow(shell);
    case WindowGuide: return new GuideWindow(shell);
    case WindowTables: return new TablesWindow(shell);
    case WindowPositionGraph: return new PositionGraphWindow(shell);
    case WindowVelocityGraph: return new VelocityGraphWindow(shell);
    case WindowAccelerationGraph: return new AccelerationGraphWindow(shell);
    case WindowConclusions: return new ConclusionsWindow(shell);
    case WindowSimulation: return new SimulationWindow(shell);
    case WindowPrintPreview: return new PrintPreviewWindow(shell);
    }
    // Reached only for a WindowKind value that no case names, since every case returns.
    return nullptr;
}

} // namespace quivela::gui
