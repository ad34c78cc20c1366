#pragma once
// What the menu's small modal dialogs share: the title bar's help button and F1
// open the dialog's help topic, and the dialog opens centred on its screen.
#include "gui/help/help_topic.h"

class QEvent;
class QWidget;

namespace quivela::gui {

class Shell;

// True when `event` asked for help and the topic `context` was opened.
bool openHelpOnRequest(QEvent* event, Shell& shell, HelpTopic topic);

// Moves a shown dialog, frame included, to the middle of its screen's free area.
void centreOnScreen(QWidget& dialog);

} // namespace quivela::gui
