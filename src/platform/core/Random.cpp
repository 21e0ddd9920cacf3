/*
 * Draws every value from one shared generator, built on first use with a fixed seed, so that runs
 * repeat even when seed is not called.
 */
#include "platform/core/Random.hpp"

std::mt19937_64& Random::engine() {
    static std::mt19937_64 generator(0x486f706c616e64ULL);
    return generator;
}

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine());
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min + 1) return min;
    // The distribution includes both its ends, hence the -1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine());
}

float Random::value() {
    return range(0.0f, 1.0f);
}
