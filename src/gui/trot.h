#pragma once
// The main window: the multiple-document frame of the program.
#include <QMainWindow>

#include "gui/shell.h"

class QMdiArea;

namespace quivela::gui {

class Trot : public QMainWindow {
    Q_OBJECT
public:
    explicit Trot(Lab& lab, QWidget* parent = nullptr);

private:
    Lab& lab_;
    QMdiArea* mdi_ = nullptr;
};

} // namespace quivela::gui
