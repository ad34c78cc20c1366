#pragma once
// The printer as a plain text channel: one line under the other in a
// fixed-pitch font, a new page when a page is full.
#include <string>
#include <vector>

class QPrinter;

namespace quivela::gui {

// Prints `lines` (tabs stop every eight characters) as one document; false when the printer
// could not be opened or a page could not be started.
bool printTextLines(QPrinter& printer, const std::vector<std::string>& lines);

} // namespace quivela::gui
