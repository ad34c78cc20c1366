#include "gui/file_commands.h"

namespace quivela::gui {

bool areMotionFileCommandsBuilt() { return false; }
void saveMotionCommand(Shell& /*shell*/, QWidget* /*parent*/) {}
void loadMotionCommand(Shell& /*shell*/, QWidget* /*parent*/) {}

} // namespace quivela::gui
