#pragma once
// The main menu's motion-file commands: save the motion, load a motion.
class QWidget;

namespace quivela::gui {

class Shell;

// False while the commands are not part of this build (their menu items are disabled).
bool areMotionFileCommandsBuilt();
void saveMotionCommand(Shell& shell, QWidget* parent);
void loadMotionCommand(Shell& shell, QWidget* parent);

} // namespace quivela::gui
