#pragma once
// The acceleration-time graph window.
#include "gui/graph_window.h"

namespace quivela::gui {

class Tgrafat : public GraphWindow {
    Q_OBJECT
public:
    explicit Tgrafat(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphAcceleration, parent) {}
};

} // namespace quivela::gui
