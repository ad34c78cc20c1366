/*
 * Runs Timpstampa modally with the shell; isPrintSizeDialogBuilt reports true.
 */
#include "gui/dialogs.h"
#include "gui/modal.h"
#include "gui/timpstampa.h"

namespace quivela::gui {

bool isPrintSizeDialogBuilt() { return true; }

void runPrintSizeDialog(Shell& shell, QWidget* parent)
{
    Timpstampa dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
