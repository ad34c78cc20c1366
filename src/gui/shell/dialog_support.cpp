/*
 * Helpers shared by the small dialogs: they turn the title-bar help button or F1 into the dialog's
 * help topic, and they centre a dialog on its screen.
 */
#include "gui/shell/dialog_support.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWhatsThis>
#include <QWidget>

#include "gui/shell/shell.h"

namespace quivela::gui {

bool openHelpOnRequest(QEvent* event, Shell& shell, HelpTopic topic)
{
    if (event->type() == QEvent::EnterWhatsThisMode) {
        // Leaves What's This mode at once, so the pointer does not stay in question-mark mode, and
        // opens the topic directly instead.
        QWhatsThis::leaveWhatsThisMode();
        shell.openHelp(topic);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        shell.openHelp(topic);
        return true;
    }
    return false;
}

void centreOnScreen(QWidget& dialog)
{
    if (const QScreen* screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        // Half the frame's size is taken away so that the whole window, decorations included, sits
        // at the centre. A dialog with no screen stays where it is.
        dialog.move(area.center() - QPoint(dialog.frameGeometry().width() / 2, dialog.frameGeometry().height() / 2));
    }
}

} // namespace quivela::gui
