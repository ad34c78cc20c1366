/*
 * Reports the print-size dialog as built and opens it modally for one use, created on the stack.
 */
#include "gui/shell/dialogs.h"
#include "gui/shell/modal.h"
#include "gui/printing/print_size_dialog.h"

namespace quivela::gui {

bool isPrintSizeDialogBuilt() { return true; }

void runPrintSizeDialog(Shell& shell, QWidget* parent)
{
    PrintSizeDialog dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
