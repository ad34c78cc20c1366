#pragma once
// The tool button of every window's bar: named as the form names it, its picture
// and hint, flat until the pointer is over it, added at the end of `bar` (a
// tool bar, or any widget with a layout). Callers set what differs (size,
// toggle, focus, pointer).
class QIcon;
class QString;
class QToolButton;
class QWidget;

namespace quivela::gui {

QToolButton* addToolButton(QWidget* bar, const char* name, const QIcon& icon, const QString& hint);

} // namespace quivela::gui
