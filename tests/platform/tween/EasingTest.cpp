/*
 * Checks the easing curves as pure functions of a time from 0 to 1. A table of known values pins
 * down the formulas, while loops over the whole enumeration check what the curves share: exact
 * ends, a common middle for the in-out family, and names that convert back to their curve.
 */
#include "platform/tween/Easing.hpp"

#include <gtest/gtest.h>

namespace {
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

// Casts each integer from 0 to easeInOutBounce, so the enumeration must be numbered without gaps
// and end with that curve. A curve placed after it would be left out of the loops below.
std::vector<Ease> everyEase() {
    std::vector<Ease> all;
    for (int i = 0; i <= static_cast<int>(Ease::easeInOutBounce); ++i)
        all.push_back(static_cast<Ease>(i));
    return all;
}
} // namespace

TEST_P(EasingValues, MatchThePennerFormulas) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Easing::apply(c.ease, c.t), c.expected, 1e-6f) << Easing::name(c.ease) << " at " << c.t;
}

// The times pick out separate branches. In-out curves change formula at one half: easeInOutQuad
// gives 2 * 0.25² = 0.125 in the first half and 1 - 0.5² / 2 = 0.875 in the second. The three
// easeOutBounce times fall on three different arcs; the first gives 7.5625 * 0.2² = 0.3025. Back
// and elastic values may leave the range 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Easing, EasingValues,
    ::testing::Values(
        EaseCase{Ease::linear, 0.3f, 0.3f}, EaseCase{Ease::easeInQuad, 0.25f, 0.0625f},
        EaseCase{Ease::easeOutQuad, 0.25f, 0.4375f}, EaseCase{Ease::easeInOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::easeInOutQuad, 0.75f, 0.875f}, EaseCase{Ease::easeInCubic, 0.5f, 0.125f},
        EaseCase{Ease::easeOutCubic, 0.5f, 0.875f}, EaseCase{Ease::easeInOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::easeInQuart, 0.5f, 0.0625f}, EaseCase{Ease::easeOutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::easeInOutQuart, 0.25f, 0.03125f}, EaseCase{Ease::easeInQuint, 0.5f, 0.03125f},
        EaseCase{Ease::easeOutQuint, 0.5f, 0.96875f}, EaseCase{Ease::easeInOutQuint, 0.75f, 0.984375f},
        EaseCase{Ease::easeInSine, 0.5f, 0.29289322f}, EaseCase{Ease::easeOutSine, 0.5f, 0.70710678f},
        EaseCase{Ease::easeInOutSine, 0.25f, 0.14644661f}, EaseCase{Ease::easeInExpo, 0.5f, 0.03125f},
        EaseCase{Ease::easeOutExpo, 0.1f, 0.5f}, EaseCase{Ease::easeOutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::easeInOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::easeInOutExpo, 0.75f, 0.984375f},
        EaseCase{Ease::easeInCirc, 0.6f, 0.2f}, EaseCase{Ease::easeOutCirc, 0.4f, 0.8f},
        EaseCase{Ease::easeInOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::easeInBack, 0.5f, -0.0876975f},
        EaseCase{Ease::easeOutBack, 0.5f, 1.0876975f}, EaseCase{Ease::easeInOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::easeInElastic, 0.9f, -0.25f}, EaseCase{Ease::easeOutElastic, 0.1f, 1.25f},
        EaseCase{Ease::easeInOutElastic, 0.5f, 0.5f}, EaseCase{Ease::easeInBounce, 0.5f, 0.234375f},
        EaseCase{Ease::easeOutBounce, 0.2f, 0.3025f}, EaseCase{Ease::easeOutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::easeOutBounce, 0.8f, 0.94f}, EaseCase{Ease::easeInOutBounce, 0.25f, 0.1171875f}));

// Compared exactly, because a tween must end on its target and not merely near it. The plain
// exponential 2^(10t - 10) would give about 0.001 at t = 0, so the ends need treatment of their
// own.
TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : everyEase()) {
        EXPECT_EQ(Easing::apply(ease, 0), 0.0f) << Easing::name(ease);
        EXPECT_EQ(Easing::apply(ease, 1), 1.0f) << Easing::name(ease);
    }
}

// Both halves of an in-out curve meet here, so a wrong scale or offset in either shows as a jump.
TEST(Easing, InOutCurvesPassTheMiddleAtOneHalf) {
    for (Ease ease : everyEase())
        if (Easing::name(ease).starts_with("easeInOut")) {
            EXPECT_NEAR(Easing::apply(ease, 0.5f), 0.5f, 1e-6f) << Easing::name(ease);
        }
}

// Lookup is case-sensitive, and an unknown name gives an empty optional rather than some default
// curve.
TEST(Easing, NamesReadBackToTheirCurves) {
    for (Ease ease : everyEase())
        EXPECT_EQ(Easing::fromName(Easing::name(ease)), ease);
    EXPECT_EQ(Easing::fromName("easeOutCubic"), Ease::easeOutCubic);
    EXPECT_EQ(Easing::fromName("easeoutcubic"), std::nullopt);
    EXPECT_EQ(Easing::fromName("spring"), std::nullopt);
}
