#pragma once
// Pictures the headless tool writes, as bytes for writeOutput.
#include <QImage>

#include <string>

namespace quivela::cli {

// The PNG of `image` (for `path`); a failure is an internal fault.
std::string pngBytes(const QImage& image, const std::string& path);

} // namespace quivela::cli
