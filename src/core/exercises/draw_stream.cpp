#include "exercises/draw_stream.h"

namespace quivela::exercises {

namespace {

std::uint64_t splitMix(std::uint64_t& x)
{
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Fixed point with 30 fraction bits.
constexpr int kFraction = 30;
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;
constexpr std::int64_t kLn2 = 744261118; // ln 2 in units of 2^-30

// floor(sqrt(n)), exact.
std::uint64_t integerRoot(std::uint64_t n)
{
    std::uint64_t root = 0;
    std::uint64_t bit = std::uint64_t{1} << 62;
    while (bit > n) {
        bit >>= 2;
    }
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// -ln(s / 2^62) in units of 2^-30, for 0 < s < 2^62: s = m 2^-k with m in
// [1/2, 1), and -ln m = 2 atanh((1 - m) / (1 + m)), whose series converges
// by a factor of 9 at least per term.
std::int64_t minusLog(std::uint64_t s)
{
    int k = 0;
    while (s < (std::uint64_t{1} << 61)) {
        s <<= 1;
        ++k;
    }
    const auto m = static_cast<std::int64_t>(s >> 32); // [2^29, 2^30)
    const std::int64_t z = ((kOne - m) << kFraction) / (kOne + m);
    const std::int64_t z2 = (z * z) >> kFraction;
    std::int64_t sum = z;
    std::int64_t power = z;
    for (std::int64_t odd = 3; power != 0; odd += 2) {
        power = (power * z2) >> kFraction;
        sum += power / odd;
    }
    return k * kLn2 + 2 * sum;
}

} // namespace

DrawStream::DrawStream(std::uint64_t seed, std::uint64_t index)
{
    std::uint64_t mixer = seed;
    std::uint64_t x = splitMix(mixer);
    std::uint64_t indexMixer = index ^ 0x632BE59BD9B4E019ULL;
    x ^= splitMix(indexMixer);
    for (std::uint64_t& word : state_) {
        word = splitMix(x);
    }
    if (state_ == std::array<std::uint64_t, 4>{}) {
        state_[0] = 1; // the one state xoshiro never leaves
    }
}

std::uint64_t DrawStream::next()
{
    const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

std::uint64_t DrawStream::upTo(std::uint64_t bound)
{
    if (bound == UINT64_MAX) {
        return next();
    }
    const std::uint64_t range = bound + 1;
    // Below this many values a remainder would favour the small results.
    const std::uint64_t rejected = (0 - range) % range;
    for (;;) {
        const std::uint64_t r = next();
        if (r >= rejected) {
            return r % range;
        }
    }
}

std::int64_t DrawStream::normal()
{
    if (spare_) {
        const std::int64_t value = *spare_;
        spare_.reset();
        return value;
    }
    for (;;) {
        const std::uint64_t bits = next();
        // A point of the square (-1, 1)^2 in units of 2^-31.
        const auto u = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
        const auto v = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
        const auto s = static_cast<std::uint64_t>(u * u) + static_cast<std::uint64_t>(v * v);
        if (s == 0 || s >= (std::uint64_t{1} << 62)) {
            continue; // outside the unit circle
        }
        // sqrt(-2 ln s) in units of 2^-27, then u / sqrt(s) and v / sqrt(s) in units of 2^-30.
        const auto radius = static_cast<std::int64_t>(integerRoot(static_cast<std::uint64_t>(2 * minusLog(s)) << 24));
        const auto length = static_cast<std::int64_t>(integerRoot(s));
        auto deviate = [&](std::int64_t c) {
            std::int64_t cosine = (c << kFraction) / length;
            cosine = cosine > kOne ? kOne : (cosine < -kOne ? -kOne : cosine);
            return (cosine * radius) >> (kFraction + 27 - 16);
        };
        spare_ = deviate(v);
        return deviate(u);
    }
}

} // namespace quivela::exercises
