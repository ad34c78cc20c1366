/*
 * A GraphWindow fixed to GraphAcceleration, so it has neither the parabola button nor the
 * worst-lines button.
 */
#pragma once
// The acceleration-time graph window.
#include "gui/graphs/graph_window.h"

namespace quivela::gui {

class AccelerationGraphWindow : public GraphWindow {
    Q_OBJECT
public:
    explicit AccelerationGraphWindow(Shell& shell, QWidget* parent = nullptr) : GraphWindow(shell, GraphAcceleration, parent) {}
};

} // namespace quivela::gui
