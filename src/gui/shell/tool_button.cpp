/*
 * Builds a flat, auto-raised tool button with its object name, icon and tooltip. It is appended to
 * a QToolBar through addWidget, or to any other bar through that bar's layout, which must then
 * exist.
 */
#include "gui/shell/tool_button.h"

#include <QLayout>
#include <QToolBar>
#include <QToolButton>

namespace quivela::gui {

QToolButton* addToolButton(QWidget* bar, const char* name, const QIcon& icon, const QString& hint)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    if (auto* toolBar = qobject_cast<QToolBar*>(bar)) {
        toolBar->addWidget(button);
    } else {
        bar->layout()->addWidget(button);
    }
    return button;
}

} // namespace quivela::gui
