/*
 * Reports the scale dialog as built and runs it modally for the menu command.
 */
#include "gui/shell/dialogs.h"
#include "gui/shell/modal.h"
#include "gui/graphs/scale_dialog.h"

namespace quivela::gui {

bool isScaleDialogBuilt() { return true; }

void runScaleDialog(Shell& shell, QWidget* parent)
{
    ScaleDialog dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
