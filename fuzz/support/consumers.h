#pragma once
// Everything that shows a confirmed motion, run as the windows and the headless
// commands run it, with the checks that hold whatever the motion: tables,
// the three graphs, the conclusions and the print page.
#include <cstdint>
#include <string_view>

#include "lab.h"
#include "scene/scene.h"

namespace quivela::fuzz {

// Shows the lab's motion everywhere; `pick` chooses the graph options and the
// answers to the conclusions' questions. Aborts when a check fails.
void showEverywhere(Lab& lab, std::uint8_t pick);

// Aborts unless every point of the scene lies within the pixel limit.
void checkScene(const Scene& scene);

// Whether `text` is well-formed UTF-8 (no overlong form, no surrogate);
// written apart from the program's own decoders, so that it can judge them.
bool validUtf8(std::string_view text);

// Aborts with `what` on stderr unless `condition` holds.
void check(bool condition, const char* what);

} // namespace quivela::fuzz
