#include "gui/dialogs.h"
#include "gui/tscala.h"

namespace quivela::gui {

bool isScaleDialogBuilt() { return true; }

void runScaleDialog(Shell& shell, QWidget* parent)
{
    Tscala dialog(shell, parent);
    dialog.exec();
}

} // namespace quivela::gui
