#pragma once
// The size a PNG file declares in its header chunk.
#include <string>
#include <utility>

#include "support/run_binary.h"

namespace quivela::test {

// Width and height, or (-1, -1) when the file is not a PNG.
inline std::pair<int, int> pngSize(const std::string& file)
{
    const std::string bytes = readWholeFile(file);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return {-1, -1};
    }
    auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

} // namespace quivela::test
