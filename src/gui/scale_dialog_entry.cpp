#include "gui/dialogs.h"

namespace quivela::gui {

bool isScaleDialogBuilt() { return false; }
void runScaleDialog(Shell& /*shell*/, QWidget* /*parent*/) {}

} // namespace quivela::gui
