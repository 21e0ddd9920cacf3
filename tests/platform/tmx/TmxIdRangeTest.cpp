/*
 * Runs TmxIdRange::of over a table of gid lists and compares the lowest and highest id it finds
 * with the expected pair. Flip bits and zeros must not count, and a list without a single tile
 * gives 0 and 0. The table puts the extremes inside full runs of eight, in the tail behind them
 * and on both sides of 0x7fff.
 */
#include "platform/tmx/TmxGid.hpp"
#include "platform/tmx/TmxIdRange.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t H = TmxFlips::HORIZONTAL, V = TmxFlips::VERTICAL, D = TmxFlips::DIAGONAL;

struct IdRangeCase {
    const char* name;
    std::vector<std::uint32_t> gids;
    std::uint32_t lowest, highest;
};

/// `gids`, repeated and padded with empty cells to `cells`, so that runs of eight and a tail both occur.
std::vector<std::uint32_t> spread(std::vector<std::uint32_t> gids, std::size_t cells) {
    gids.resize(cells, 0);
    return gids;
}

class TmxIdRangeOf : public testing::TestWithParam<IdRangeCase> {};

TEST_P(TmxIdRangeOf, FindsTheSmallestAndLargestIdWithoutFlipsOrEmptyCells) {
    const IdRangeCase& c = GetParam();
    TmxIdRange range = TmxIdRange::of(c.gids);
    EXPECT_EQ(range.lowest, c.lowest);
    EXPECT_EQ(range.highest, c.highest);
}

// Of the 17 cells in SmallestInTheTail, 16 fill two runs of eight, and the 4 stands alone in the
// seventeenth.
INSTANTIATE_TEST_SUITE_P(
    Grids, TmxIdRangeOf,
    testing::Values(
        IdRangeCase{"NoCells", {}, 0, 0}, IdRangeCase{"OnlyEmptyCells", spread({}, 37), 0, 0},
        IdRangeCase{"FewerThanEight", {0, 5 | H, 3 | V | D, 0, 9}, 3, 9},
        IdRangeCase{"SmallestInTheTail",
                    spread({0, 0, 7, 12 | D, 0, 9, 8, 10, 11, 0, 0, 0, 0, 0, 0, 0, 4}, 17), 4, 12},
        IdRangeCase{"LargestInTheTail", spread({6, 0, 7, 0, 0, 9, 8, 0, 30 | H}, 9), 6, 30},
        IdRangeCase{"BothAmongEights", spread({0, 2 | H | V, 0, 0, 0, 0, 0, 0, 0, 0, 0, 513}, 40), 2, 513},
        IdRangeCase{"JustBelowFifteenBits", spread({0x7ffe, 0, 1000}, 24), 1000, 0x7ffe},
        IdRangeCase{"FifteenBitsAndMore", spread({0x7fff, 0, 3, 0, 0, 0, 0, 0, 70000 | V}, 24), 3, 70000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
