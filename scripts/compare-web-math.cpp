// Prints the portable math functions, the easing curves and the random draws over a fixed set of
// inputs, bit for bit, then the C library's and the standard library's answers to the same questions.
// Built natively and with emscripten by scripts/compare-web-math, which compares the two outputs.
#include "platform/core/PortableMath.hpp"
#include "platform/core/Random.hpp"
#include "platform/tween/Easing.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr int SAMPLES = 20000;

/// Inputs spread over [low, high] from the engine's raw output (fixed by the standard) by exact steps.
std::vector<double> spread(std::uint64_t seed, double low, double high) {
    std::mt19937_64 engine(seed);
    std::vector<double> out;
    for (int i = 0; i < SAMPLES; ++i)
        out.push_back(low + (high - low) * (static_cast<double>(engine() >> 11) * 0x1p-53));
    return out;
}

// Bit patterns, not %a: the C libraries spell subnormal numbers differently.
unsigned long long bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

void line(const char* name, double in, double out) {
    std::printf("%s %016llx %016llx\n", name, bits(in), bits(out));
}

void line(const char* name, double in1, double in2, double out) {
    std::printf("%s %016llx %016llx %016llx\n", name, bits(in1), bits(in2), bits(out));
}

void portable() {
    std::printf("# portable\n");
    const std::vector<double> edges{0,   -0.0, 1e-300,   0.5,       1,  1.5707963267948966, 3.141592653589793,
                                    1e6, -1e9, INFINITY, -INFINITY, NAN};
    for (double x : edges) {
        line("sin", x, PortableMath::sin(x));
        line("cos", x, PortableMath::cos(x));
        line("exp2", x, PortableMath::exp2(x));
    }
    for (double x : spread(1, -40, 40)) {
        line("sin", x, PortableMath::sin(x));
        line("cos", x, PortableMath::cos(x));
        const auto f = static_cast<float>(x);
        line("sinf", f, PortableMath::sin(f));
        line("cosf", f, PortableMath::cos(f));
    }
    for (double x : spread(2, -1080, 1030))
        line("exp2", x, PortableMath::exp2(x));
    for (double d : spread(3, -1000, 1000)) {
        const auto degrees = static_cast<float>(d);
        const PortableMath::SinCos turn = PortableMath::sinCosDegrees(degrees);
        line("degrees", degrees, turn.sin, turn.cos);
    }
    const std::vector<double> ys = spread(4, -100, 100), xs = spread(5, -100, 100);
    for (int i = 0; i < SAMPLES; ++i) {
        const auto y = static_cast<float>(ys[i]), x = static_cast<float>(xs[i]);
        line("atan2", y, x, PortableMath::atan2(y, x));
    }
    for (int e = 0; e <= static_cast<int>(Ease::easeInOutBounce); ++e)
        for (int i = 0; i <= 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            std::printf("ease %s %016llx %016llx\n", Easing::name(static_cast<Ease>(e)).data(), bits(t),
                        bits(Easing::apply(static_cast<Ease>(e), t)));
        }
    for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 0xffffffffffffffffULL}) {
        Random::seed(seed);
        for (int i = 0; i < SAMPLES / 10; ++i) {
            const int a = Random::range(0, 2), b = Random::range(-5, 1000),
                      c = Random::range(INT32_MIN, INT32_MAX);
            const float f = Random::range(-3.5f, 2.25f), v = Random::value();
            std::printf("random %llu %d %d %d %016llx %016llx\n", static_cast<unsigned long long>(seed), a, b,
                        c, bits(f), bits(v));
        }
    }
}

void library() {
    std::printf("# library\n");
    for (double x : spread(1, -40, 40)) {
        const auto f = static_cast<float>(x);
        line("sinf", f, std::sin(f));
        line("cosf", f, std::cos(f));
        line("sin", x, std::sin(x));
    }
    for (double x : spread(2, -10, 0))
        line("pow2", x, std::pow(2.0, x));
    const std::vector<double> ys = spread(4, -100, 100), xs = spread(5, -100, 100);
    for (int i = 0; i < SAMPLES; ++i) {
        const auto y = static_cast<float>(ys[i]), x = static_cast<float>(xs[i]);
        line("atan2f", y, x, std::atan2(y, x));
    }
    std::mt19937_64 engine(1);
    for (int i = 0; i < SAMPLES / 10; ++i) {
        const int a = std::uniform_int_distribution<int>(-5, 999)(engine);
        const float f = std::uniform_real_distribution<float>(-3.5f, 2.25f)(engine);
        std::printf("distribution %d %016llx\n", a, bits(f));
    }
}
} // namespace

int main() {
    portable();
    library();
    return 0;
}
