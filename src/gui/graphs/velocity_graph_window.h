#pragma once
// The velocity-time graph window.
#include "gui/graphs/graph_window.h"

namespace quivela::gui {

class VelocityGraphWindow : public GraphWindow {
    Q_OBJECT
public:
    explicit VelocityGraphWindow(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphVelocity, parent) {}
};

} // namespace quivela::gui
