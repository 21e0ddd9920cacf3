#pragma once

#include <cstdint>
#include <random>

/// The one random source of the game. Seeded from `--seed` so that runs repeat exactly, on every
/// platform: the engine (64-bit Mersenne Twister) is fixed by the C++ standard, and the draws are made
/// from its raw output here rather than by the standard library's distributions, whose algorithms
/// differ between libstdc++ and libc++. The algorithms are the ones libstdc++ 12 uses, so that the
/// desktop build draws what it always drew and the levels proven with its draws stay proven.
class Random {
public:
    /// Restarts the sequence from a seed.
    static void seed(std::uint64_t seed);
    /// Uniform float in [min, max] (max only by rounding): one raw draw x rounded to a float u = x / 2^64
    /// (kept below 1), then u × (max − min) + min in float. Returns min without a draw when max ≤ min.
    static float range(float min, float max);
    /// Uniform integer in [min, maxExclusive) by Lemire's multiply-and-reject: for n = maxExclusive − min,
    /// the 128-bit product of a raw draw and n gives min + its high half, unless its low half is below
    /// 2^64 mod n, when the next draw is taken. Returns min without a draw when the range holds one
    /// value or none.
    static int range(int min, int maxExclusive);
    /// Uniform float in [0, 1], as `range(0, 1)`.
    static float value();

private:
    static std::mt19937_64& engine();
};
