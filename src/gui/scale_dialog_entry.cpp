/*
 * Reports the scale dialog as built and runs a Tscala modally for one use.
 */
#include "gui/dialogs.h"
#include "gui/modal.h"
#include "gui/tscala.h"

namespace quivela::gui {

bool isScaleDialogBuilt() { return true; }

void runScaleDialog(Shell& shell, QWidget* parent)
{
    Tscala dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
