#pragma once

#include <cstdint>
#include <random>

/// The one random source of the game. Seeded from `--seed` so that runs repeat exactly, on every
/// platform: the engine (64-bit Mersenne Twister) is fixed by the C++ standard, and the draws are made
/// from its raw output here rather than by the standard library's distributions, whose algorithms
/// differ between libstdc++ and libc++.
class Random {
public:
    /// Restarts the sequence from a seed.
    static void seed(std::uint64_t seed);
    /// Uniform float in [min, max] (both ends possible): one raw draw, its top 24 bits k, then
    /// min + (max − min) × k / (2^24 − 1) worked out in double and rounded to float (kept within the
    /// ends). Returns min without a draw when max ≤ min.
    static float range(float min, float max);
    /// Uniform integer in [min, maxExclusive) by rejection: raw draws at or above the largest multiple
    /// of n = maxExclusive − min that fits in 2^64 are thrown away, the first other x gives
    /// min + x mod n. Returns min without a draw when the range holds one value or none.
    static int range(int min, int maxExclusive);
    /// Uniform float in [0, 1], as `range(0, 1)`.
    static float value();

private:
    static std::mt19937_64& engine();
};
