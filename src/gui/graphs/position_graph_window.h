#pragma once
// The position-time graph window.
#include "gui/graphs/graph_window.h"

namespace quivela::gui {

class PositionGraphWindow : public GraphWindow {
    Q_OBJECT
public:
    explicit PositionGraphWindow(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphPosition, parent) {}
};

} // namespace quivela::gui
