#pragma once
// The modal dialogs the main menu opens; each is created for one use.
class QWidget;

namespace quivela::gui {

class Shell;

// The scale-policy dialog; false when it is not part of this build.
bool isScaleDialogBuilt();
void runScaleDialog(Shell& shell, QWidget* parent);

// The print-size dialog; false when it is not part of this build.
bool isPrintSizeDialogBuilt();
void runPrintSizeDialog(Shell& shell, QWidget* parent);

} // namespace quivela::gui
