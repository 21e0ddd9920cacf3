#include "platform/tmx/TmxIdRange.hpp"

#include "platform/tmx/TmxGid.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// Any gids, one at a time; an empty cell's id less one wraps round to the largest value.
TmxIdRange anyIds(std::span<const std::uint32_t> gids) {
    std::uint32_t lowestLess = UINT32_MAX, highest = 0;
    for (std::uint32_t gid : gids) {
        std::uint32_t id = TmxFlips::clear(gid);
        lowestLess = std::min(lowestLess, id - 1);
        highest = std::max(highest, id);
    }
    return {lowestLess + 1, highest};
}

#if defined(__SSE2__)
constexpr std::int16_t SHORT_ID_LIMIT = 0x7fff;

TmxIdRange merged(TmxIdRange a, TmxIdRange b) {
    if (a.highest == 0) return b;
    if (b.highest == 0) return a;
    return {std::min(a.lowest, b.lowest), std::max(a.highest, b.highest)};
}

/// Eight gids at a time, their ids packed into 16-bit lanes; nullopt when an id reaches 0x7fff, where
/// the packing saturates. An empty cell's id less one is masked round to the largest lane value.
std::optional<TmxIdRange> shortIds(std::span<const std::uint32_t> gids) {
    const __m128i idBits = _mm_set1_epi32(static_cast<int>(~TmxFlips::ALL));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i limit = _mm_set1_epi16(SHORT_ID_LIMIT);
    __m128i lowestLess = limit, highest = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 8 <= gids.size(); i += 8) {
        __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(gids.data() + i));
        __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(gids.data() + i + 4));
        __m128i ids = _mm_packs_epi32(_mm_and_si128(first, idBits), _mm_and_si128(second, idBits));
        highest = _mm_max_epi16(highest, ids);
        lowestLess = _mm_min_epi16(lowestLess, _mm_and_si128(_mm_sub_epi16(ids, one), limit));
    }
    alignas(16) std::array<std::int16_t, 8> lows, highs;
    _mm_store_si128(reinterpret_cast<__m128i*>(lows.data()), lowestLess);
    _mm_store_si128(reinterpret_cast<__m128i*>(highs.data()), highest);
    std::int16_t high = *std::max_element(highs.begin(), highs.end());
    if (high == SHORT_ID_LIMIT) return std::nullopt;
    TmxIdRange packed;
    if (high > 0)
        packed = {static_cast<std::uint32_t>(*std::min_element(lows.begin(), lows.end())) + 1,
                  static_cast<std::uint32_t>(high)};
    return merged(packed, anyIds(gids.subspan(i)));
}
#endif

} // namespace

TmxIdRange TmxIdRange::of(std::span<const std::uint32_t> gids) {
#if defined(__SSE2__)
    if (std::optional<TmxIdRange> range = shortIds(gids)) return *range;
#endif
    return anyIds(gids);
}
