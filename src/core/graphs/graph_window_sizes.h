#pragma once
// The graph windows' client size when they open, by graph kind. The headless
// report draws its graphs at the same sizes, so that its page is the one the
// print preview composes from freshly opened windows.
#include <array>

namespace quivela::graphs {

struct WindowSize {
    int width;
    int height;
};

inline constexpr std::array<WindowSize, 3> kGraphWindowSizes{{{542, 354}, {539, 369}, {532, 353}}};

} // namespace quivela::graphs
