#include "platform/core/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

float bitsToFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t floatToBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Reading {
    const char* text;
    std::errc error;
    std::size_t read;
    float value;
};

} // namespace

TEST(NumberText, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
    const Reading cases[] = {
        {"7", std::errc(), 1, 7.0f},
        {"-8.5,3", std::errc(), 4, -8.5f},
        {".25", std::errc(), 3, 0.25f},
        {"3.", std::errc(), 2, 3.0f},
        {"1e3x", std::errc(), 3, 1000.0f},
        {"2e", std::errc(), 1, 2.0f},
        {"2e+", std::errc(), 1, 2.0f},
        {"0.1", std::errc(), 3, 0.1f},
        {"INF", std::errc(), 3, INFINITY},
        {"-infinity", std::errc(), 9, -INFINITY},
        {"1e99", std::errc::result_out_of_range, 4, 42.0f},
        {"1e-99", std::errc::result_out_of_range, 5, 42.0f},
        {"+1", std::errc::invalid_argument, 0, 42.0f},
        {" 1", std::errc::invalid_argument, 0, 42.0f},
        {".", std::errc::invalid_argument, 0, 42.0f},
        {"-", std::errc::invalid_argument, 0, 42.0f},
        {"", std::errc::invalid_argument, 0, 42.0f},
    };
    for (const Reading& c : cases) {
        float value = 42.0f;
        const char* last = c.text + std::strlen(c.text);
        auto [ptr, error] = NumberText::readFloat(c.text, last, value);
        EXPECT_EQ(error, c.error) << c.text;
        if (error != std::errc::invalid_argument) {
            EXPECT_EQ(ptr - c.text, std::ptrdiff_t(c.read)) << c.text;
        }
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumberText, WritesTheShortestTextInTheShorterNotation) {
    const std::pair<float, const char*> cases[] = {
        {7.0f, "7"},        {8.5f, "8.5"},     {0.1f, "0.1"},        {-0.0f, "-0"},
        {1200.0f, "1200"},  {1e20f, "1e+20"},  {1.5e-7f, "1.5e-07"}, {123456.0f, "123456"},
        {0.0001f, "1e-04"}, {0.001f, "0.001"}, {INFINITY, "inf"},    {-INFINITY, "-inf"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberText::shortestText(value), text);
    EXPECT_EQ(NumberText::shortestText(NAN), "nan");
}

TEST(NumberText, EveryFloatReadsBackFromItsShortestText) {
    std::mt19937 bits(7);
    for (int i = 0; i < 100000; ++i) {
        const float value = bitsToFloat(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(value)) continue;
        const std::string text = NumberText::shortestText(value);
        float back = 0;
        auto [ptr, error] = NumberText::readFloat(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc()) << text;
        ASSERT_EQ(ptr, text.data() + text.size()) << text;
        ASSERT_EQ(floatToBits(back), floatToBits(value)) << text;
#if defined(__cpp_lib_to_chars)
        char expected[64];
        auto written = std::to_chars(expected, expected + sizeof expected, value);
        ASSERT_EQ(text, std::string(expected, written.ptr));
#endif
    }
}
