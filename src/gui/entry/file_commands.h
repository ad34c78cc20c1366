#pragma once
// The main menu's motion-file commands: save the motion, load a motion.
#include <QString>

class QWidget;

namespace quivela::gui {

class Shell;

void saveMotionCommand(Shell& shell, QWidget* parent);
void loadMotionCommand(Shell& shell, QWidget* parent);

// What the commands do once a file name was chosen. A file that cannot be
// used, or a failed save, is reported and changes nothing; true on success.
bool saveMotionToFile(Shell& shell, const QString& path);
bool loadMotionFromFile(Shell& shell, const QString& path);

} // namespace quivela::gui
