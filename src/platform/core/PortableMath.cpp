#include "platform/core/PortableMath.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// π/2 in three parts: the first two have 33 bits, so that k × part is exact for any |k| < 2^20.
constexpr double PIO2_1 = 0x1.921fb544p+0;
constexpr double PIO2_2 = 0x1.0b4611a6p-34;
constexpr double PIO2_3 = 0x1.3198a2e037073p-69;
constexpr double PIO2 = 0x1.921fb54442d18p+0;
constexpr double PI = 0x1.921fb54442d18p+1;
constexpr double TWO_OVER_PI = 0x1.45f306dc9c883p-1;
constexpr double TWO_PI = 0x1.921fb54442d18p+2;
/// Above this the quarter turns no longer come off exactly.
constexpr double LARGE_ANGLE = 0x1p20;
constexpr double RADIANS_PER_DEGREE = 0x1.1df46a2529d39p-6;
constexpr double LN2 = 0x1.62e42fefa39efp-1;
/// atan(j/8) for j = 0..8.
constexpr std::array<double, 9> ATAN_EIGHTHS{0,
                                             0x1.fd5ba9aac2f6ep-4,
                                             0x1.f5b75f92c80ddp-3,
                                             0x1.6f61941e4def1p-2,
                                             0x1.dac670561bb4fp-2,
                                             0x1.1e00babdefeb4p-1,
                                             0x1.4978fa3269ee1p-1,
                                             0x1.700a7c5784634p-1,
                                             0x1.921fb54442d18p-1};

// Every n! used here is below 2^53, so the quotients are rounded once, by the compiler.
constexpr double inverseFactorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

/// The series' coefficients after the first terms, in powers of r² (|r| ≤ π/4 needs no more).
constexpr std::array<double, 8> SIN_TAIL{-inverseFactorial(3),  inverseFactorial(5),   -inverseFactorial(7),
                                         inverseFactorial(9),   -inverseFactorial(11), inverseFactorial(13),
                                         -inverseFactorial(15), inverseFactorial(17)};
constexpr std::array<double, 8> COS_TAIL{inverseFactorial(4),   -inverseFactorial(6), inverseFactorial(8),
                                         -inverseFactorial(10), inverseFactorial(12), -inverseFactorial(14),
                                         inverseFactorial(16),  -inverseFactorial(18)};
/// e^g = 1 + g + g² × (1/2! + g/3! + ...), |g| ≤ ln 2 / 2.
constexpr std::array<double, 12> EXP_TAIL{inverseFactorial(2),  inverseFactorial(3),  inverseFactorial(4),
                                          inverseFactorial(5),  inverseFactorial(6),  inverseFactorial(7),
                                          inverseFactorial(8),  inverseFactorial(9),  inverseFactorial(10),
                                          inverseFactorial(11), inverseFactorial(12), inverseFactorial(13)};
/// atan u = u + u³ × (−1/3 + u²/5 − ...), |u| ≤ 1/16.
constexpr std::array<double, 6> ATAN_TAIL{-1.0 / 3, 1.0 / 5, -1.0 / 7, 1.0 / 9, -1.0 / 11, 1.0 / 13};

template <std::size_t N> double horner(const std::array<double, N>& coefficients, double z) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;)
        sum = sum * z + coefficients[i];
    return sum;
}

/// An angle as k quarter turns and a rest r + tail, |r| ≤ π/4; `tail` holds what r could not.
struct Quarters {
    double r, tail;
    int quadrant;
};

Quarters quarters(double x) {
    const double k = std::round(x * TWO_OVER_PI);
    const double high = x - k * PIO2_1;
    const double step = k * PIO2_2;
    const double r = high - step;
    const double tail = ((high - r) - step) - k * PIO2_3;
    const double sum = r + tail;
    return {sum, tail - (sum - r), static_cast<int>(std::fmod(k, 4.0) + 4) % 4};
}

/// sin(r + tail) for |r| ≤ π/4.
double sinKernel(double r, double tail) {
    const double z = r * r;
    return r + (z * r * horner(SIN_TAIL, z) + tail * (1 - 0.5 * z));
}

/// cos(r + tail) for |r| ≤ π/4; 1 − r²/2 is summed so that its rounding error is kept.
double cosKernel(double r, double tail) {
    const double z = r * r;
    const double half = 0.5 * z;
    const double w = 1 - half;
    return w + (((1 - w) - half) + (z * z * horner(COS_TAIL, z) - r * tail));
}

struct Pair {
    double sin, cos;
};

Pair sinCosOf(const Quarters& q) {
    const double s = sinKernel(q.r, q.tail), c = cosKernel(q.r, q.tail);
    switch (q.quadrant) {
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

Pair sinCosRadians(double x) {
    if (!std::isfinite(x)) return {x - x, x - x};
    // Whole turns off first, inexactly, so that a huge angle still gives a sine and cosine within ±1.
    if (std::fabs(x) > LARGE_ANGLE) x = std::fmod(x, TWO_PI);
    return sinCosOf(quarters(x));
}

/// atan t for 0 ≤ t ≤ 1: atan(j/8) from the table plus the atan of what is left.
double atanUnit(double t) {
    const int j = static_cast<int>(std::floor(t * 8 + 0.5));
    const double c = j / 8.0;
    const double u = (t - c) / (1 + t * c);
    const double z = u * u;
    return ATAN_EIGHTHS[static_cast<std::size_t>(j)] + (u + u * z * horner(ATAN_TAIL, z));
}

// Positive zero for either zero: a quarter turn's cosine is never -0.
float plusZero(double v) {
    return static_cast<float>(v) + 0.0f;
}
} // namespace

double PortableMath::sin(double radians) {
    return sinCosRadians(radians).sin;
}

double PortableMath::cos(double radians) {
    return sinCosRadians(radians).cos;
}

float PortableMath::sin(float radians) {
    return static_cast<float>(sin(static_cast<double>(radians)));
}

float PortableMath::cos(float radians) {
    return static_cast<float>(cos(static_cast<double>(radians)));
}

PortableMath::SinCos PortableMath::sinCos(float radians) {
    const Pair p = sinCosRadians(radians);
    return {static_cast<float>(p.sin), static_cast<float>(p.cos)};
}

PortableMath::SinCos PortableMath::sinCosDegrees(float degrees) {
    if (!std::isfinite(degrees)) return {degrees - degrees, degrees - degrees};
    // Quarter turns come off exactly in degrees; only the rest, at most 45°, is turned into radians.
    const double turn = std::fmod(static_cast<double>(degrees), 360.0);
    if (turn == 0) return {0, 1};
    const double k = std::round(turn / 90);
    const double rest = (turn - k * 90) * RADIANS_PER_DEGREE;
    const Pair p = sinCosOf({rest, 0, (static_cast<int>(k) + 4) % 4});
    return {plusZero(p.sin), plusZero(p.cos)};
}

float PortableMath::atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a;
    if (ay == 0) {
        a = std::signbit(x) ? PI : 0;
    } else if (ax == 0) {
        a = PIO2;
    } else {
        // Equal sides, infinite ones included, make a half quarter turn.
        const double t = ay == ax ? 1 : std::min(ax, ay) / std::max(ax, ay);
        a = ay <= ax ? atanUnit(t) : PIO2 - atanUnit(t);
        if (x < 0) a = PI - a;
    }
    return static_cast<float>(std::copysign(a, static_cast<double>(y)));
}

double PortableMath::exp2(double x) {
    if (std::isnan(x)) return x;
    if (x >= 1024) return std::numeric_limits<double>::infinity();
    if (x < -1080) return 0;
    const double n = std::round(x);
    const double g = (x - n) * LN2;
    const double p = 1 + (g + g * g * horner(EXP_TAIL, g));
    // Scaling by a power of two is exact (IEEE scaleB), rounded once below the normal range.
    return std::ldexp(p, static_cast<int>(n));
}
