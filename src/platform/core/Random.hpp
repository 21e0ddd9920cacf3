#pragma once

#include <cstdint>
#include <random>

/// The one random source of the game. Seeded from `--seed` so that runs repeat exactly.
class Random {
public:
    /// Restarts the sequence from a seed.
    static void seed(std::uint64_t seed);
    /// Uniform float in [min, max] (both ends possible).
    static float range(float min, float max);
    /// Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int range(int min, int maxExclusive);
    /// Uniform float in [0, 1].
    static float value();

private:
    static std::mt19937_64& engine();
};
