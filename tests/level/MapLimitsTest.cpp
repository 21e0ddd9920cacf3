#include "LevelWorld.hpp"

#include "level/MapLimits.hpp"
#include "level/MapRules.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using leveltest::LevelWorld;
using leveltest::MapObject;
using leveltest::mapText;
using leveltest::ObjectLayer;
using testing::HasSubstr;

namespace {

const ObjectLayer GROUND{"physics", {{0, 12, 40, 2}}};
const ObjectLayer HERO{"player", {{2, 11}}};
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

std::vector<std::string> limits(const std::vector<ObjectLayer>& layers, int width = 40) {
    TmxLoadResult loaded = TmxMap::parse(mapText(width, layers), "limits.tmx");
    EXPECT_TRUE(loaded) << loaded.error;
    return loaded ? MapLimits::check(*loaded.map) : std::vector<std::string>{};
}

/// `count` objects of the layer stacked at one place, with property "1".
ObjectLayer stacked(const std::string& layer, int count, float x, const std::string& kind = "") {
    return {layer, std::vector<MapObject>(static_cast<std::size_t>(count), MapObject(x, 10, 1, 1, kind))};
}

/// Two crowds of one layer in one layer.
ObjectLayer joined(ObjectLayer first, const ObjectLayer& second) {
    first.objects.insert(first.objects.end(), second.objects.begin(), second.objects.end());
    return first;
}

struct Case {
    const char* what;
    std::vector<ObjectLayer> layers;
    std::string problem;
};

/// Object ids count on from the layers and objects before them: the ground box is 2 and a box beside it
/// 3; beyond the hero (4 and 5), a case's own layer is 5 and its first object 6.
std::vector<Case> brokenPlaces() {
    return {
        {"a box at no number",
         {{"physics", {{0, 12, 40, 2}, {NaN, 3, 2, 2}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: its position (nan, 3) is not a finite number of tiles"},
        {"a box at infinity",
         {{"physics", {{0, 12, 40, 2}, {3, -INF, 2, 2}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: its position (3, -inf) is not a finite number of tiles"},
        {"a box of no size",
         {{"physics", {{0, 12, 40, 2}, {3, 3, NaN, 2}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: its size nan x 2 is not a finite, positive number of "
         "tiles"},
        {"a box of infinite size",
         {{"physics", {{0, 12, 40, 2}, {3, 3, 2, INF}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: its size 2 x inf is not a finite, positive number of "
         "tiles"},
        {"a box far away",
         {{"physics", {{0, 12, 40, 2}, {1e36f, 3, 2, 2}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: at (1e+36, 3) of size 2 x 2 it reaches more than 1024 "
         "tiles outside the map"},
        {"a box reaching far away",
         {{"physics", {{0, 12, 40, 2}, {3, 3, 2, 1e36f}}}, HERO},
         "limits.tmx: layer 'physics', object id 3: at (3, 3) of size 2 x 1e+36 it reaches more than 1024 "
         "tiles outside the map"},
        {"an enemy far above the map",
         {GROUND, HERO, {"enemies", {{3, -2000, 1, 1, "worm"}}}},
         "limits.tmx: layer 'enemies', object id 6: at (3, -2000) of size 1 x 1 it reaches more than 1024 "
         "tiles outside the map"},
        {"enemies of one kind stacked in one place",
         {GROUND, HERO, stacked("enemies", MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH + 1, 20, "worm")},
         "limits.tmx: layer 'enemies', kind \"worm\": 33 objects in tiles 16 to 31, more than the 32 a "
         "stretch "
         "of 16 tiles may hold"},
        {"coins stacked in one place",
         {GROUND, HERO, stacked("coins", MapLimits::OBJECTS_OF_A_KIND_PER_STRETCH + 1, 35)},
         "limits.tmx: layer 'coins': 129 objects in tiles 32 to 47, more than the 128 a stretch of 16 tiles "
         "may "
         "hold"},
        {"enemies of four kinds stacked in one place",
         {GROUND, HERO,
          joined(joined(stacked("enemies", 32, 20, "worm"), stacked("enemies", 32, 21, "snail")),
                 joined(stacked("enemies", 32, 22, "turtle"), stacked("enemies", 5, 23, "hedgehog")))},
         "limits.tmx: layer 'enemies': 101 objects in tiles 16 to 31, more than the 100 a stretch of 16 "
         "tiles may "
         "hold"},
        {"blocks stacked in one place",
         {GROUND, HERO, stacked("bonus_blocks", MapLimits::BLOCKS_PER_STRETCH + 1, 3, "coin")},
         "limits.tmx: layer 'bonus_blocks': 49 objects in tiles 0 to 15, more than the 48 a stretch of 16 "
         "tiles "
         "may hold"},
        {"many kinds in one stretch",
         {GROUND, HERO, stacked("coins", 128, 20), stacked("trampoline", 128, 21),
          stacked("enemies", 1, 22, "snail")},
         "limits.tmx: the level's layers: 257 objects in tiles 16 to 31, more than the 256 a stretch of 16 "
         "tiles may hold"},
    };
}

} // namespace

TEST(MapLimits, AnObjectAtNoPlaceOrOfAnAbsurdSizeOrTooManyInOneStretchAreNamed) {
    for (const Case& c : brokenPlaces()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(limits(c.layers), std::vector<std::string>{c.problem});
    }
}

TEST(MapLimits, TheGameRefusesSuchAMapWithTheSameLineAndPlacesNothing) {
    for (const Case& c : brokenPlaces()) {
        SCOPED_TRACE(c.what);
        LevelWorld w;
        w.play(40, c.layers);
        EXPECT_FALSE(w.loader.mapLoaded());
        EXPECT_EQ(w.loader.loadError(), (w.dir / "level01.tmx").string() + c.problem.substr(10));
        EXPECT_TRUE(LevelWorld::tagged("Player").empty());
        EXPECT_EQ(LevelWorld::named("physicsPrefab"), nullptr);
        w.engine.runFrames(2);
    }
}

TEST(MapLimits, TheMapCheckReportsThemAloneAndDoesNotStall) {
    for (const Case& c : brokenPlaces()) {
        SCOPED_TRACE(c.what);
        TmxLoadResult loaded = TmxMap::parse(mapText(40, c.layers), "limits.tmx");
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(MapRules::check(*loaded.map), std::vector<std::string>{c.problem});
    }
}

TEST(MapLimits, AsManyAsTheLimitsAllowArePlaced) {
    LevelWorld w;
    const ObjectLayer enemies =
        joined(stacked("enemies", MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH, 20, "worm"),
               stacked("enemies", MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH, 21, "snail"));
    // Boxes as far outside the map as objects may reach.
    const ObjectLayer boxes{"physics", {{0, 12, 40, 2}, {-1000, -1000, 2, 2}, {30, 3, 1034, 1}}};
    w.play(40, {boxes, HERO, enemies, stacked("coins", MapLimits::OBJECTS_OF_A_KIND_PER_STRETCH, 36),
                stacked("bonus_blocks", MapLimits::BLOCKS_PER_STRETCH, 37, "coin")});
    EXPECT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
    EXPECT_EQ(LevelWorld::tagged("Enemy").size(), 2u * MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH);
    w.engine.runFrames(2);
}

TEST(MapLimits, TheWholeMapHoldsNoMoreObjectsThanALevelMay) {
    // One coin a tile in every row, in a map long enough that no stretch is crowded.
    const int width = MapLimits::MAX_OBJECTS / 8 + 1;
    ObjectLayer coins{"coins", {}};
    for (int i = 0; i < MapLimits::MAX_OBJECTS - 2; ++i)
        coins.objects.emplace_back(static_cast<float>(i / 8), static_cast<float>(i % 8));
    EXPECT_EQ(limits({GROUND, HERO, coins}, width), std::vector<std::string>{});
    coins.objects.emplace_back(static_cast<float>(width - 1), 9);
    EXPECT_EQ(
        limits({GROUND, HERO, coins}, width),
        std::vector<std::string>{"limits.tmx: the level's layers hold 4097 objects, more than the 4096 a "
                                 "level may hold"});
}

TEST(MapLimits, AMapOfNoSizeIsRefused) {
    EXPECT_EQ(
        limits({GROUND, HERO}, 0),
        std::vector<std::string>{"limits.tmx: the map's size 0 x 14 tiles is not a level's (1 to 16777216 "
                                 "cells)"});
}

TEST(MapLimits, AMapOfManyBrokenObjectsIsReportedInAFewLines) {
    ObjectLayer boxes{"physics", std::vector<MapObject>(100, MapObject(NaN, 1))};
    const std::vector<std::string> lines = limits({boxes, HERO});
    ASSERT_EQ(lines.size(), MapLimits::MAX_REPORTED + 1);
    EXPECT_EQ(lines.back(), "limits.tmx: 80 more like these");
}
