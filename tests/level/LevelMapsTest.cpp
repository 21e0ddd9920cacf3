#include "LevelWorld.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <filesystem>

using leveltest::LevelWorld;

// The game's own maps, as the game scene plays them.
TEST(LevelMaps, EveryMapLoadsAndPlacesAHeroAFinishAndItsPoints) {
    std::filesystem::path maps = testsupport::sourceDir() / "assets" / "maps";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".tmx") continue;
        ++count;
        LevelWorld w;
        w.loader.MapsPath = maps.string();
        w.loader.Maps = {entry.path().filename().string()};
        w.engine.runFrames(2);
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
        EXPECT_EQ(w.loader.loadError(), "");
        EXPECT_EQ(w.tagged("Player").size(), 1u);
        EXPECT_EQ(w.tagged("FinishFlag").size(), 1u);
        EXPECT_GT(GameManager::Instance().maxScore, 2500);
        EXPECT_NE(w.loaderObject.transform().find("Collision"), nullptr) << "the ground is solid";
        EXPECT_GE(GameManager::Instance().mapBoundsMax, 60);
    }
    EXPECT_GE(count, 3);
}

TEST(LevelMaps, TheSecondLevelHasAWaterBonusAreaWithItsWayInAndOut) {
    LevelWorld w;
    w.loader.MapsPath = (testsupport::sourceDir() / "assets" / "maps").string();
    w.loader.Maps = {"level01.tmx", "level02.tmx"};
    GameManager::Instance().CurrentLevel = 2;
    w.engine.runFrame(1 / 60.0f);
    ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
    const GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.BonusLevelType, Enums::BonusLevelType::Water);
    EXPECT_EQ(game.mapBoundsMax, game.bonusMapPosition);
    EXPECT_LT(game.bonusMapPosition, game.mapWidth);
    EXPECT_GT(game.bonusFallPosition.x, game.bonusMapPosition);
    EXPECT_LT(game.bonusSpawnPosition.x, game.bonusMapPosition);
    EXPECT_EQ(w.tagged("BonusEnter").size(), 1u);
    EXPECT_EQ(w.tagged("BonusExit").size(), 1u);
    EXPECT_FALSE(w.tagged("Enemy").empty());
}
