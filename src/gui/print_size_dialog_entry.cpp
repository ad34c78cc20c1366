#include "gui/dialogs.h"

namespace quivela::gui {

bool isPrintSizeDialogBuilt() { return false; }
void runPrintSizeDialog(Shell& /*shell*/, QWidget* /*parent*/) {}

} // namespace quivela::gui
