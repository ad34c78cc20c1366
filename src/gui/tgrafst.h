#pragma once
// The position-time graph window.
#include "gui/graph_window.h"

namespace quivela::gui {

class Tgrafst : public GraphWindow {
    Q_OBJECT
public:
    explicit Tgrafst(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphPosition, parent) {}
};

} // namespace quivela::gui
