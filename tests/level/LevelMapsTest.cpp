/*
 * Loads the maps shipped with the game and checks that each can be played and that the levels
 * together show the pieces they are meant to. The first two tests run the real loader in a
 * LevelWorld and look at the objects and limits it leaves behind. The others skip the world:
 * piecesOf parses a map and turns its objects into short names, which are compared with fixed
 * lists.
 */
#include "LevelWorld.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using leveltest::LevelWorld;

// The game's own maps, as the game scene plays them.
// A castle level ends with its boss instead of a flag.
TEST(LevelMaps, EveryMapLoadsAndPlacesAHeroAFinishOrABossAndItsPoints) {
    std::filesystem::path maps = testsupport::sourceDir() / "assets" / "maps";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".tmx") continue;
        ++count;
        LevelWorld w;
        // The world points the loader at an empty temp folder, so the path must be changed before
        // the first frame, when the loader starts.
        w.loader.MapsPath = maps.string();
        // As the only entry, the map is played as level 1, whatever its file name says.
        w.loader.Maps = {entry.path().filename().string()};
        w.engine.runFrames(2);
        SCOPED_TRACE(entry.path().filename().string());
        // A failed assertion leaves the whole test, so the maps after a broken one are not tried.
        ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
        EXPECT_EQ(w.loader.loadError(), "");
        EXPECT_EQ(w.tagged("Player").size(), 1u);
        std::size_t bosses = 0;
        for (const GameObject* enemy : w.tagged("Enemy")) {
            const auto* base = enemy->getComponent<EnemyControllerBase>();
            // An enemy without the base component counts as no boss instead of being dereferenced.
            bosses += base && base->isBoss ? 1 : 0;
        }
        // Exactly one ending is allowed: a flag and a boss together fail just as neither does.
        EXPECT_EQ(w.tagged("FinishFlag").size() + bosses, 1u);
        EXPECT_GT(GameManager::Instance().maxScore, 2500);
        EXPECT_NE(w.loaderObject.transform().find("Collision"), nullptr) << "the ground is solid";
        EXPECT_GE(GameManager::Instance().mapBoundsMax, 60);
    }
    // Without this check a folder holding no maps would pass, because the loop would have nothing
    // to test.
    EXPECT_GE(count, 3);
}

TEST(LevelMaps, TheSecondLevelHasAWaterBonusAreaWithItsWayInAndOut) {
    LevelWorld w;
    w.loader.MapsPath = (testsupport::sourceDir() / "assets" / "maps").string();
    w.loader.Maps = {"level01.tmx", "level02.tmx"};
    // Level 2 picks the second entry of Maps. It is set after the world has restored the defaults
    // and before the loader starts.
    GameManager::Instance().CurrentLevel = 2;
    w.engine.runFrame(1 / 60.0f);
    ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
    const GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.BonusLevelType, Enums::BonusLevelType::Water);
    // The main course ends where the bonus area begins, so the hero falls in beyond that point and
    // comes back before it.
    EXPECT_EQ(game.mapBoundsMax, game.bonusMapPosition);
    EXPECT_LT(game.bonusMapPosition, game.mapWidth);
    EXPECT_GT(game.bonusFallPosition.x, game.bonusMapPosition);
    EXPECT_LT(game.bonusSpawnPosition.x, game.bonusMapPosition);
    EXPECT_EQ(w.tagged("BonusEnter").size(), 1u);
    EXPECT_EQ(w.tagged("BonusExit").size(), 1u);
    EXPECT_FALSE(w.tagged("Enemy").empty());
}

namespace {
/// Every piece a level map holds: a layer alone, or a layer and the value of property "1" or "2".
std::set<std::string> piecesOf(const char* map) {
    const TmxLoadResult loaded = TmxMap::loadFile(testsupport::sourceDir() / "assets" / "maps" / map);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded here and the empty set is returned below.
    EXPECT_TRUE(loaded) << loaded.error;
    std::set<std::string> found;
    if (!loaded) return found;
    for (const TmxLayer* layer : loaded.map->allLayers()) {
        // Only object layers may pass, since the cast below is unchecked.
        if (layer->kind != TmxLayer::Kind::Objects) continue;
        for (const TmxObject& object : static_cast<const TmxObjectLayer*>(layer)->objects) {
            // The name is added once per object found, so a layer without objects adds nothing.
            found.insert(layer->name);
            // Both properties give the same form of name. An area marker with isHiddenBonus and
            // water yields "hidden_bonus_level isHiddenBonus" and "hidden_bonus_level water".
            for (const char* property : {"1", "2"})
                if (!object.property(property).empty())
                    found.insert(layer->name + " " + object.property(property));
        }
    }
    return found;
}
} // namespace

// What each shipped level shows a player.
TEST(LevelMaps, TheFirstThreeLevelsShowEveryWalkerBlockAndPickUpBetweenThem) {
    struct Case {
        const char* map;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"level01.tmx",
         {"coins", "bonus_blocks mush", "bonus_blocks coin", "destroyable_blocks coin", "enemies worm",
          "enemies snail", "enemies_obstacles", "finish"}},
        {"level02.tmx",
         {"bonus_blocks star", "hidden_blocks diamond", "enemies turtle", "hidden_bonus_level enter",
          "hidden_bonus_level water", "finish"}},
        {"level03.tmx",
         {"trampoline", "stand_destroy_blocks", "checkpoint", "trap", "enemies hedgehog", "enemies crab",
          "enemies turtle", "bonus_blocks diamond", "finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        const std::set<std::string> found = piecesOf(c.map);
        for (const std::string& piece : c.pieces)
            EXPECT_TRUE(found.count(piece)) << piece;
    }
}

TEST(LevelMaps, LevelsFourToSixHoldEveryEnemyHazardPlatformAndBonusAreaBetweenThem) {
    std::set<std::string> found;
    for (const char* map : {"level04.tmx", "level05.tmx", "level06.tmx"}) {
        SCOPED_TRACE(map);
        std::set<std::string> level = piecesOf(map);
        EXPECT_TRUE(level.count("finish"));
        EXPECT_TRUE(level.count("hidden_bonus_level isHiddenBonus")) << "each has a bonus area";
        // The merge moves names out of the level's own set, so the checks on this map must come
        // first. The list below is compared with the union, so a piece may come from any of the
        // three maps.
        found.merge(level);
    }
    const char* pieces[] = {
        "enemies worm",
        "enemies snail",
        "enemies turtle",
        "enemies frog",
        "enemies hedgehog",
        "enemies crab",
        "enemies cactus",
        "enemies spider",
        "enemies bird",
        "enemies vbird",
        "enemies bee",
        "enemies ghost",
        "enemies chain",
        "enemies chain2",
        "enemies fireball",
        "enemies saw",
        "enemies ffish",
        "enemies fblock",
        "enemies snowman",
        "enemies sea_bomb",
        "enemies sea_fish",
        "enemies octopus",
        "platform_motor_big",
        "platform_motor",
        "platform_zigzag",
        "platform_gravity",
        "platform_vertical",
        "platform_vertical_multiple",
        "platform_horizontal",
        "hidden_bonus_level under",
        "hidden_bonus_level cloud",
        "hidden_bonus_level water",
        "hidden_bonus_level enter",
        "hidden_bonus_level exit",
        "hidden_bonus_level clouds_exit",
        "bonus_blocks baloon",
    };
    for (const char* piece : pieces)
        EXPECT_TRUE(found.count(piece)) << piece;
}
