#pragma once
// Reading a fuzzer's bytes as a sequence of choices and short texts: every
// target takes its input apart the same way, so that seeds stay readable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quivela::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    // One byte (0 once the input is used up).
    std::uint8_t byte()
    {
        if (rest_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    // A number from low to high taken from one byte.
    int pick(int low, int high) { return low + byte() % (high - low + 1); }

    // The text up to the next newline (which is dropped), or the rest.
    std::string line()
    {
        const std::size_t end = rest_.find('\n');
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return text;
    }

private:
    std::string_view rest_;
};

} // namespace quivela::fuzz
