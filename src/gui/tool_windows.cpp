/*
 * Maps each window kind to its class: `createToolWindow` returns a new window of that kind without
 * a parent, and `isToolWindowBuilt` reports each of the nine listed kinds as built.
 */
#include "gui/timdati.h"
#include "gui/tool_window.h"

#include "gui/tfine.h"
#include "gui/tgrafat.h"
#include "gui/tgrafst.h"
#include "gui/tgrafvt.h"
#include "gui/tguida.h"
#include "gui/tmsimret.h"
#include "gui/tstampaf.h"
#include "gui/ttabellas.h"

// One case per window kind: each creates its window once it is built.
namespace quivela::gui {

ToolWindow* createToolWindow(WindowKind kind, Shell& shell)
{
    switch (kind) {
    case WindowDataEntry: return new Timdati(shell);
    case WindowGuide: return new Tguida(shell);
    case WindowTables: return new TTabellas(shell);
    case WindowPositionGraph: return new Tgrafst(shell);
    case WindowVelocityGraph: return new Tgrafvt(shell);
    case WindowAccelerationGraph: return new Tgrafat(shell);
    case WindowConclusions: return new Tfine(shell);
    case WindowSimulation: return new Tmsimret(shell);
    case WindowPrintPreview: return new Tstampaf(shell);
    }
    // Reached only by a value outside the listed kinds.
    return nullptr;
}

bool isToolWindowBuilt(WindowKind kind)
{
    switch (kind) {
    case WindowDataEntry: return true;
    case WindowGuide: return true;
    case WindowTables: return true;
    case WindowPositionGraph: return true;
    case WindowVelocityGraph: return true;
    case WindowAccelerationGraph: return true;
    case WindowConclusions: return true;
    case WindowSimulation: return true;
    case WindowPrintPreview: return true;
    }
    // Same fall-through as above: an unlisted value is not built.
    return false;
}

} // namespace quivela::gui
