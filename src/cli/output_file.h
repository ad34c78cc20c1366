#pragma once
// Pictures the headless tool writes, as bytes for writeOutput.
#include <QImage>

#include <string>

namespace quivela::cli {

// The PNG of `image`; UsageError naming `path` if it cannot be made.
std::string pngBytes(const QImage& image, const std::string& path);

} // namespace quivela::cli
