#pragma once
// The pictures of the graph windows' own tool buttons, drawn in code (print and
// help use the main window's glyphs).
#include <QIcon>

namespace quivela::gui {

enum class GraphIcon { Parabola, Line, Manual, Store, Swap, Overlay, Uncertainties, WorstLines };

QIcon graphIcon(GraphIcon which);

} // namespace quivela::gui
