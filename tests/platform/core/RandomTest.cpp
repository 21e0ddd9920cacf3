#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <random>
#include <vector>

// Recorded input tracks, and the levels proven by the bot, hold only while a seed gives these draws:
// the ones libstdc++ 12's distributions give, on every platform. A change of algorithm or of the
// order of the engine's draws shows here.
TEST(Random, SeedOneGivesTheRecordedDrawsOnEveryPlatform) {
    Random::seed(1);
    std::vector<int> digits;
    for (int i = 0; i < 6; ++i)
        digits.push_back(Random::range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{1, 1, 4, 0, 3, 9}));
    std::vector<int> wide;
    for (int i = 0; i < 4; ++i)
        wide.push_back(Random::range(INT_MIN, INT_MAX));
    EXPECT_EQ(wide, (std::vector<int>{-125618635, -1827830535, 299991218, 580813659}));
    std::vector<float> spans;
    for (int i = 0; i < 4; ++i)
        spans.push_back(Random::range(-3.5f, 2.25f));
    EXPECT_EQ(spans, (std::vector<float>{-0x1.7e2996p+1f, -0x1.3537fp-2f, 0x1.0a5e2p+0f, -0x1.1ce0acp+1f}));
    std::vector<float> values;
    for (int i = 0; i < 4; ++i)
        values.push_back(Random::value());
    EXPECT_EQ(values, (std::vector<float>{0x1.acb772p-2f, 0x1.ff8b92p-3f, 0x1.2ade92p-2f, 0x1.9b41cap-1f}));
}

TEST(Random, RangesOfOneValueOrNoneGiveTheirStartWithoutADraw) {
    Random::seed(1);
    EXPECT_EQ(Random::range(5, 6), 5);
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, -3), 5);
    EXPECT_EQ(Random::range(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::range(2.5f, 1.0f), 2.5f);
    // The sequence is where seeding left it.
    EXPECT_EQ(Random::range(0, 10), 1);
}

TEST(Random, IntegersFillTheirRangeEvenly) {
    Random::seed(7);
    constexpr int DRAWS = 60000;
    std::array<int, 6> counts{};
    for (int i = 0; i < DRAWS; ++i) {
        const int v = Random::range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v + 3)];
    }
    // Each face 10000 times give or take five standard deviations (about 91 each).
    for (int count : counts)
        EXPECT_NEAR(count, DRAWS / 6, 460);
}

TEST(Random, FloatsStayWithinTheirEndsAndSpreadOverThem) {
    Random::seed(7);
    constexpr int DRAWS = 40000;
    std::array<int, 4> quarters{};
    for (int i = 0; i < DRAWS; ++i) {
        const float v = Random::range(-2.0f, 6.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 6.0f);
        ++quarters[static_cast<size_t>(std::min(3, static_cast<int>((v + 2) / 2)))];
    }
    for (int count : quarters)
        EXPECT_NEAR(count, DRAWS / 4, 430);
}

#if defined(__GLIBCXX__)
// Where the standard library is libstdc++, its own distributions must agree draw for draw.
TEST(Random, DrawsWhatLibstdcxxsDistributionsDraw) {
    struct Span {
        int min, maxExclusive;
    };
    const Span spans[] = {{0, 2},       {0, 3},       {-3, 3}, {0, 1000}, {INT_MIN, INT_MAX},
                          {0, INT_MAX}, {-7, 1 << 30}};
    std::mt19937_64 reference(99);
    Random::seed(99);
    for (int i = 0; i < 20000; ++i) {
        const Span& span = spans[i % std::size(spans)];
        ASSERT_EQ(Random::range(span.min, span.maxExclusive),
                  std::uniform_int_distribution<int>(span.min, span.maxExclusive - 1)(reference));
        const float low = -0.5f * float(i % 13), high = low + 0.25f + float(i % 7);
        ASSERT_EQ(Random::range(low, high), std::uniform_real_distribution<float>(low, high)(reference));
    }
}
#endif
