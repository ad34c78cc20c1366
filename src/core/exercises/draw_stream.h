#pragma once
// The chance of class exercises, the same on every machine: a xoshiro256**
// stream and normal deviates computed with integers only, so that a seed gives
// the same files whatever the compiler, its library or the processor.
#include <array>
#include <cstdint>
#include <optional>

namespace quivela::exercises {

// A normal deviate of 1 is this many units.
inline constexpr std::int64_t kNormalUnit = 65536;

class DrawStream {
public:
    // The stream of the motion `index` (from 0) of the exercise made with
    // `seed`. Each motion draws from its own, so a larger count keeps the
    // files of a smaller one.
    DrawStream(std::uint64_t seed, std::uint64_t index);

    std::uint64_t next();
    // Uniform over 0..bound, both included, without bias.
    std::uint64_t upTo(std::uint64_t bound);
    // A standard normal deviate in units of 1 / kNormalUnit (Marsaglia's polar
    // method, its logarithm and roots in fixed point).
    std::int64_t normal();

private:
    std::array<std::uint64_t, 4> state_{};
    std::optional<std::int64_t> spare_;
};

} // namespace quivela::exercises
