#include "platform/core/Random.hpp"

#include <algorithm>

namespace {
/// A float has 24 significant bits: k / (2^24 − 1) for k in 0 .. 2^24 − 1 spreads evenly over [0, 1].
constexpr int FLOAT_BITS = 24;
constexpr double FLOAT_STEPS = (1 << FLOAT_BITS) - 1;
} // namespace

std::mt19937_64& Random::engine() {
    static std::mt19937_64 generator(0x486f706c616e64ULL);
    return generator;
}

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    const double k = static_cast<double>(engine()() >> (64 - FLOAT_BITS));
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const auto v = static_cast<float>(static_cast<double>(min) + span * (k / FLOAT_STEPS));
    return std::clamp(v, min, max);
}

int Random::range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    if (span <= 1) return min;
    const auto n = static_cast<std::uint64_t>(span);
    // 2^64 mod n: the draws from 2^64 − that up would favour the low values.
    const std::uint64_t unfair = (0 - n) % n;
    std::uint64_t x = engine()();
    while (x > UINT64_MAX - unfair)
        x = engine()();
    return static_cast<int>(min + static_cast<std::int64_t>(x % n));
}

float Random::value() {
    return range(0.0f, 1.0f);
}
