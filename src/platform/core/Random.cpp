#include "platform/core/Random.hpp"

#include <cmath>

namespace {
/// 2^64: a raw draw divided by it lies in [0, 1].
constexpr float DRAWS = 0x1p64f;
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
    // The draw rounds to the nearest float, which may be 2^64 itself.
    float unit = static_cast<float>(engine()()) / DRAWS;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (max - min) + min;
}

int Random::range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    if (span <= 1) return min;
    const auto n = static_cast<std::uint64_t>(span);
    __extension__ using Wide = unsigned __int128;
    Wide product = Wide{engine()()} * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        // Products whose low half is below 2^64 mod n would favour some values.
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = Wide{engine()()} * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 64));
}

float Random::value() {
    return range(0.0f, 1.0f);
}
