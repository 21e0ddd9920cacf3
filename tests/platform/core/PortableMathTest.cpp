#include "platform/core/PortableMath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr double PI = 3.14159265358979323846;

// Doubles (and floats) in the order of their values map to consecutive integers, so the difference of
// two such integers counts the representable numbers between them: units in the last place.
std::int64_t ordered(double v) {
    std::int64_t i;
    std::memcpy(&i, &v, sizeof i);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
}

std::int64_t ordered(float v) {
    std::int32_t i;
    std::memcpy(&i, &v, sizeof i);
    return i < 0 ? std::numeric_limits<std::int32_t>::min() - i : i;
}

template <class T> std::int64_t ulpsApart(T a, T b) {
    return std::abs(ordered(a) - ordered(b));
}

/// Inputs spread over [low, high] from the engine's raw output.
std::vector<double> spread(double low, double high, int count = 200000) {
    std::mt19937_64 engine(11);
    std::vector<double> out;
    for (int i = 0; i < count; ++i)
        out.push_back(low + (high - low) * (static_cast<double>(engine() >> 11) * 0x1p-53));
    return out;
}

struct AccuracyCase {
    const char* name;
    double low, high;
    /// How far ours lies from the C library's over the inputs, in ulps of the result's type.
    std::function<std::int64_t(double)> gap;
    std::int64_t tolerance;
};

std::ostream& operator<<(std::ostream& out, const AccuracyCase& c) {
    return out << c.name;
}

class PortableMathAccuracy : public testing::TestWithParam<AccuracyCase> {};

std::int64_t floatGap(float (*ours)(float), double (*reference)(double), double x) {
    const auto f = static_cast<float>(x);
    return ulpsApart(ours(f), static_cast<float>(reference(f)));
}

float sinFloat(float x) {
    return PortableMath::sin(x);
}
float cosFloat(float x) {
    return PortableMath::cos(x);
}
double sinDouble(double x) {
    return std::sin(x);
}
double cosDouble(double x) {
    return std::cos(x);
}
} // namespace

// Measured against glibc over 1 000 000 inputs each: doubles at most 1 ulp apart, floats 0 ulps from
// glibc's double result rounded to float (and at most 1 from glibc's own sinf, cosf and atan2f).
TEST_P(PortableMathAccuracy, StaysWithinItsToleranceOfTheCLibrary) {
    const AccuracyCase& c = GetParam();
    std::int64_t worst = 0;
    double at = 0;
    for (double x : spread(c.low, c.high)) {
        const std::int64_t gap = c.gap(x);
        if (gap > worst) worst = gap, at = x;
    }
    EXPECT_LE(worst, c.tolerance) << c.name << " at " << at;
}

INSTANTIATE_TEST_SUITE_P(
    Functions, PortableMathAccuracy,
    testing::Values(
        AccuracyCase{"SinNearZero", -0.8, 0.8,
                     [](double x) { return ulpsApart(PortableMath::sin(x), std::sin(x)); }, 2},
        AccuracyCase{"SinOfGameAngles", -40, 40,
                     [](double x) { return ulpsApart(PortableMath::sin(x), std::sin(x)); }, 2},
        AccuracyCase{"SinOfHugeAngles", -1e6, 1e6,
                     [](double x) { return ulpsApart(PortableMath::sin(x), std::sin(x)); }, 2},
        AccuracyCase{"CosOfGameAngles", -40, 40,
                     [](double x) { return ulpsApart(PortableMath::cos(x), std::cos(x)); }, 2},
        AccuracyCase{"CosOfHugeAngles", -1e6, 1e6,
                     [](double x) { return ulpsApart(PortableMath::cos(x), std::cos(x)); }, 2},
        AccuracyCase{"Exp2", -40, 40, [](double x) { return ulpsApart(PortableMath::exp2(x), std::exp2(x)); },
                     2},
        AccuracyCase{"Exp2OfTheEasings", -10, 0,
                     [](double x) { return ulpsApart(PortableMath::exp2(x), std::pow(2.0, x)); }, 2},
        AccuracyCase{"SinOfFloats", -40, 40, [](double x) { return floatGap(sinFloat, sinDouble, x); }, 1},
        AccuracyCase{"CosOfFloats", -40, 40, [](double x) { return floatGap(cosFloat, cosDouble, x); }, 1},
        AccuracyCase{"SinOfDegrees", -720, 720,
                     [](double x) {
                         const auto d = static_cast<float>(x);
                         return ulpsApart(PortableMath::sinCosDegrees(d).sin,
                                          static_cast<float>(std::sin(d * (PI / 180))));
                     },
                     1},
        AccuracyCase{"CosOfDegrees", -720, 720,
                     [](double x) {
                         const auto d = static_cast<float>(x);
                         return ulpsApart(PortableMath::sinCosDegrees(d).cos,
                                          static_cast<float>(std::cos(d * (PI / 180))));
                     },
                     1},
        AccuracyCase{"Atan2AllRound", 0, 2 * PI,
                     [](double turn) {
                         // Points on circles from 2^-10 to 2^10 across.
                         const double radius = std::exp2(std::fmod(turn * 1e4, 20) - 10);
                         const auto y = static_cast<float>(radius * std::sin(turn));
                         const auto x = static_cast<float>(radius * std::cos(turn));
                         return ulpsApart(PortableMath::atan2(y, x),
                                          static_cast<float>(std::atan2(static_cast<double>(y), x)));
                     },
                     1}),
    testing::PrintToStringParamName());

TEST(PortableMath, QuarterTurnsInDegreesAreExactAndWithoutNegativeZeros) {
    const float sines[] = {0, 1, 0, -1};
    for (int k = -8; k <= 8; ++k) {
        const PortableMath::SinCos turn = PortableMath::sinCosDegrees(90.0f * static_cast<float>(k));
        const int quarter = (k % 4 + 4) % 4;
        EXPECT_EQ(turn.sin, sines[quarter]) << k;
        EXPECT_EQ(turn.cos, sines[(quarter + 1) % 4]) << k;
        EXPECT_FALSE(std::signbit(turn.sin) && turn.sin == 0) << k;
        EXPECT_FALSE(std::signbit(turn.cos) && turn.cos == 0) << k;
    }
    const PortableMath::SinCos minusZero = PortableMath::sinCosDegrees(-0.0f);
    EXPECT_FALSE(std::signbit(minusZero.sin));
}

TEST(PortableMath, WholeTurnsInDegreesChangeNothing) {
    for (float degrees : {0.5f, 30.0f, 45.0f, 137.25f, -61.0f}) {
        const PortableMath::SinCos once = PortableMath::sinCosDegrees(degrees);
        for (float turns : {1.0f, -1.0f, 3.0f}) {
            const PortableMath::SinCos again = PortableMath::sinCosDegrees(degrees + 360 * turns);
            EXPECT_EQ(again.sin, once.sin) << degrees << " + " << turns << " turns";
            EXPECT_EQ(again.cos, once.cos) << degrees << " + " << turns << " turns";
        }
    }
}

TEST(PortableMath, Atan2KeepsTheCLibrarysAnswersAtZerosAndInfinities) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float y, x;
    };
    for (Case c : {Case{0, 1},     Case{-0.0f, 1},  Case{0, -1},        Case{-0.0f, -1},  Case{0, 0},
                   Case{-0.0f, 0}, Case{0, -0.0f},  Case{-0.0f, -0.0f}, Case{1, 0},       Case{-1, -0.0f},
                   Case{INF, 1},   Case{-INF, -1},  Case{1, INF},       Case{1, -INF},    Case{-1, -INF},
                   Case{INF, INF}, Case{INF, -INF}, Case{-INF, INF},    Case{-INF, -INF}, Case{2, 2},
                   Case{-3, 3}}) {
        // The double answer rounded: musl's float atan2 is one ulp low at (inf, 1).
        const float ours = PortableMath::atan2(c.y, c.x);
        const auto theirs = static_cast<float>(std::atan2(double(c.y), double(c.x)));
        EXPECT_EQ(ours, theirs) << c.y << ", " << c.x;
        EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << c.y << ", " << c.x;
    }
    EXPECT_TRUE(std::isnan(PortableMath::atan2(nan, 1)));
    EXPECT_TRUE(std::isnan(PortableMath::atan2(1, nan)));
}

TEST(PortableMath, NonFiniteInputsGiveWhatTheCLibraryGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {static_cast<double>(INF), static_cast<double>(-INF), nan}) {
        EXPECT_TRUE(std::isnan(PortableMath::sin(x))) << x;
        EXPECT_TRUE(std::isnan(PortableMath::cos(x))) << x;
        EXPECT_TRUE(std::isnan(PortableMath::sinCosDegrees(static_cast<float>(x)).sin)) << x;
    }
    EXPECT_EQ(PortableMath::exp2(INF), INF);
    EXPECT_EQ(PortableMath::exp2(-INF), 0);
    EXPECT_EQ(PortableMath::exp2(2000), INF);
    EXPECT_EQ(PortableMath::exp2(-2000), 0);
    EXPECT_TRUE(std::isnan(PortableMath::exp2(nan)));
    EXPECT_EQ(PortableMath::exp2(-1074), std::exp2(-1074.0));
    EXPECT_EQ(PortableMath::exp2(10), 1024);
    // A sine of any finite angle stays a sine.
    for (double x : {1e9, -3e15, 1e300})
        EXPECT_LE(std::abs(PortableMath::sin(x)), 1) << x;
}

// The same inputs give these bits in the web build (scripts/compare-web-math compares whole runs); a
// change here changes what recorded input tracks replay to.
TEST(PortableMath, KnownInputsGiveTheRecordedBits) {
    EXPECT_EQ(PortableMath::sin(0.5), 0x1.eaee8744b05fp-2);
    EXPECT_EQ(PortableMath::cos(-7.25), 0x1.22c6f50dc3fbep-1);
    EXPECT_EQ(PortableMath::exp2(-3.3), 0x1.9fdf8bcce533ep-4);
    EXPECT_EQ(PortableMath::sin(2.0f), 0x1.d18f6ep-1f);
    EXPECT_EQ(PortableMath::cos(33.3f), -0x1.3b92cep-2f);
    EXPECT_EQ(PortableMath::sinCosDegrees(30).sin, 0x1p-1f);
    EXPECT_EQ(PortableMath::sinCosDegrees(-123.5f).cos, -0x1.1a977cp-1f);
    EXPECT_EQ(PortableMath::atan2(3.0f, -4.0f), 0x1.3fc176p+1f);
}
