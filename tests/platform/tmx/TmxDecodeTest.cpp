/*
 * Checks TmxDecode::adler32 against a published value, against a plain byte-by-byte sum, and
 * against itself when the input is handed over in two parts.
 */
#include "platform/tmx/TmxDecode.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace {

/// Adler-32 as its definition reads: the sum of the bytes plus one, and the sum of those sums.
std::uint32_t adlerByDefinition(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t s1 = 1, s2 = 0;
    for (std::uint8_t b : bytes) {
        // Reducing after each byte keeps both sums below 65521, so they fit the two 16-bit halves
        // of the result. No bytes at all give 1.
        s1 = (s1 + b) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    return static_cast<std::uint32_t>(s2 << 16 | s1);
}

TEST(TmxDecodeAdler32, MatchesTheKnownValueOfAWord) {
    std::string_view word = "Wikipedia";
    std::vector<std::uint8_t> bytes(word.begin(), word.end());
    EXPECT_EQ(TmxDecode::adler32(1, bytes), 0x11E60398u);
}

TEST(TmxDecodeAdler32, MatchesItsDefinitionAcrossChunkAndBlockEdges) {
    std::mt19937 random(7);
    // The sizes fall on and beside 16 and 5552, and 11105 is 2 * 5552 + 1. Bytes of 255 make the
    // sums grow fastest, which would expose a late reduction.
    for (std::size_t size : {1, 15, 16, 17, 5551, 5552, 5553, 11105, 48000}) {
        std::vector<std::uint8_t> full(size, 255), noisy(size);
        for (std::uint8_t& b : noisy)
            b = static_cast<std::uint8_t>(random());
        EXPECT_EQ(TmxDecode::adler32(1, full), adlerByDefinition(full)) << size << " bytes of 255";
        EXPECT_EQ(TmxDecode::adler32(1, noisy), adlerByDefinition(noisy)) << size << " random bytes";
    }
}

TEST(TmxDecodeAdler32, ContinuesFromAnEarlierValue) {
    std::vector<std::uint8_t> bytes(3000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37);
    std::span<const std::uint8_t> all(bytes);
    EXPECT_EQ(TmxDecode::adler32(TmxDecode::adler32(1, all.first(1234)), all.subspan(1234)),
              TmxDecode::adler32(1, all));
}

} // namespace
