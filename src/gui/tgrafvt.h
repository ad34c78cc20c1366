#pragma once
// The velocity-time graph window.
#include "gui/graph_window.h"

namespace quivela::gui {

class Tgrafvt : public GraphWindow {
    Q_OBJECT
public:
    explicit Tgrafvt(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphVelocity, parent) {}
};

} // namespace quivela::gui
