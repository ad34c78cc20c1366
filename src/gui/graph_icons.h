#pragma once
// The pictures of the graph windows' tool buttons, drawn in code.
#include <QIcon>

namespace quivela::gui {

enum class GraphIcon { Parabola, Line, Manual, Print, Store, Swap, Overlay, Help };

QIcon graphIcon(GraphIcon which);

} // namespace quivela::gui
