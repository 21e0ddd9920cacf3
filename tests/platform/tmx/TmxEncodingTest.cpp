/*
 * Checks what a loaded map holds: the gids of its cells, the tile set and tile each gid leads to,
 * and the grid an infinite map makes of its chunks. The maps come from fixtures, and nothing is
 * drawn.
 */
#include "TmxTestMaps.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t H = TmxFlips::HORIZONTAL, V = TmxFlips::VERTICAL, D = TmxFlips::DIAGONAL,
                        HEX = TmxFlips::HEX_ROTATION;

// Twelve cells in rows of four, with each flip bit alone and three together, so an encoding that
// loses high bits or swaps rows cannot match.
const std::vector<std::uint32_t> ENCODED_GIDS = {1, 2, 0, 4 | H,   3 | V, 1 | D, 2 | H | V | D,
                                                 0, 4, 0, 1 | HEX, 3};

class TmxEncoding : public testing::TestWithParam<const char*> {};

TEST_P(TmxEncoding, EveryEncodingReadsTheSameCellsWithTheirFlipBits) {
    // The parameter picks the fixture file, so one list of gids checks all six forms.
    auto map = tmxtest::fixture(std::string("encoding-") + GetParam() + ".tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->layers().size(), 1u);
    const auto& layer = static_cast<const TmxTileLayer&>(*map->layers()[0]);
    EXPECT_EQ(layer.width, 4);
    EXPECT_EQ(layer.height, 3);
    EXPECT_EQ(layer.gids, ENCODED_GIDS);
}

INSTANTIATE_TEST_SUITE_P(AllForms, TmxEncoding,
                         testing::Values("csv", "base64", "zlib", "gzip", "zstd", "xml"));

TEST(TmxGids, FlipBitsAreClearedBeforeTheTileSetIsLookedUp) {
    auto map = tmxtest::fixture("encoding-csv.tmx");
    ASSERT_TRUE(map);
    // The first gid is 1, so gid 2 is tile 1 with or without flip bits. Gid 0 means no tile, and
    // gid 5 lies past the four tiles.
    TmxTileRef plain = map->tile(2);
    TmxTileRef flipped = map->tile(2 | H | V | D | HEX);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(flipped);
    EXPECT_EQ(flipped.id, 1);
    EXPECT_EQ(flipped.tileset, plain.tileset);
    EXPECT_EQ(TmxFlips::of(2 | H | D), (TmxFlips{true, false, true}));
    EXPECT_FALSE(map->tile(0));
    EXPECT_FALSE(map->tile(5));
}

TEST(TmxGids, TheTileSetWithTheLargestFirstGidNotAboveTheGidIsChosen) {
    auto map = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(map);
    struct Case {
        std::uint32_t gid;
        const char* tileset;
        int id;
    };
    // The tile's id is the gid less the first gid: 8 - 5 = 3 in 'spaced', and 14 - 9 = 5 in
    // 'collection'.
    for (Case c : {Case{1, "tiles", 0}, Case{4, "tiles", 3}, Case{5, "spaced", 0}, Case{8, "spaced", 3},
                   Case{9, "collection", 0}, Case{14, "collection", 5}}) {
        TmxTileRef tile = map->tile(c.gid);
        ASSERT_TRUE(tile) << c.gid;
        EXPECT_EQ(tile.tileset->name, c.tileset) << c.gid;
        EXPECT_EQ(tile.id, c.id) << c.gid;
    }
    EXPECT_FALSE(map->tile(10)) << "collection ids have a gap between 0 and 5";
    EXPECT_FALSE(map->tile(15));
}

TEST(TmxInfinite, ChunksAtNegativeCellsMakeOneGridAroundThemAll) {
    auto map = tmxtest::fixture("infinite.tmx");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->infinite());
    // Six columns from -2 reach cell 3. gidAt takes map cells, negative ones included, and not
    // places counted from the grid's corner.
    EXPECT_EQ(map->originX(), -2);
    EXPECT_EQ(map->originY(), -2);
    EXPECT_EQ(map->width(), 6);
    EXPECT_EQ(map->height(), 4);
    const auto& far = static_cast<const TmxTileLayer&>(*map->layers()[0]);
    EXPECT_EQ(far.originX, -2);
    EXPECT_EQ(far.originY, -2);
    EXPECT_EQ(far.width, 6);
    EXPECT_EQ(far.height, 4);
    EXPECT_EQ(far.gidAt(-2, -2), 1u);
    EXPECT_EQ(far.gidAt(-1, -1), 4u);
    EXPECT_EQ(far.gidAt(3, 0), 2u | H);
    EXPECT_EQ(far.gidAt(0, 0), 0u);
    const auto& near = static_cast<const TmxTileLayer&>(*map->layers()[1]);
    EXPECT_EQ(near.gidAt(0, 0), 4u);
    EXPECT_EQ(near.gidAt(1, 1), 3u);
    EXPECT_EQ(near.gidAt(-2, -2), 0u);
}

} // namespace
