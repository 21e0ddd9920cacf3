#include "app/MapWatch.hpp"

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

/// Flat ground, the hero, and `coins` coins; its tile set comes from the assets.
std::string mapText(int coins, const std::filesystem::path& tileset) {
    std::string text = "<map width=\"60\" height=\"14\" tilewidth=\"32\" tileheight=\"32\">"
                       "<tileset firstgid=\"1\" source=\"" +
                       tileset.string() +
                       "\"/><objectgroup id=\"1\" name=\"physics\"><object id=\"1\" x=\"0\" y=\"384\" "
                       "width=\"1920\" height=\"64\"/></objectgroup><objectgroup id=\"2\" name=\"player\">"
                       "<object id=\"2\" x=\"160\" y=\"384\"><point/></object></objectgroup>"
                       "<objectgroup id=\"3\" name=\"coins\">";
    for (int i = 0; i < coins; ++i)
        text += "<object id=\"" + std::to_string(10 + i) + "\" x=\"" + std::to_string(800 + 32 * i) +
                "\" y=\"300\"><point/></object>";
    return text + "</objectgroup></map>";
}

/// A save a second after the last: file times are coarse on some file systems.
void save(const std::filesystem::path& file, const std::string& text) {
    const auto before = std::filesystem::exists(file) ? std::filesystem::last_write_time(file)
                                                      : std::filesystem::file_time_type::clock::now();
    testsupport::writeFile(file, text);
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
}

void touch(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
}

std::size_t coinsInLevel() {
    return GameObject::findGameObjectsWithTag("Coin").size();
}

} // namespace

TEST(MapWatch, ASaveReplaysTheLevelFromTheHerosPlaceAndABrokenOneIsNamedWhileTheLastGoodMapPlaysOn) {
    testsupport::TempDir dir;
    GameManager::restoreDefaults();
    Assets::setDirectory(testsupport::assetsDir());
    Log::setSink([](std::string_view) {});
    {
        Engine engine;
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        defineAllTemplates();
        Scenes::registerAll(engine.scenes());
        const auto map = dir / "watched.tmx";
        const auto tileset = dir / "world1.tsx";
        std::filesystem::copy_file(testsupport::sourceDir() / "assets" / "tilesets" / "world1.tsx", tileset);
        std::filesystem::copy_file(testsupport::sourceDir() / "assets" / "tilesets" / "world1.png",
                                   dir / "world1.png");
        save(map, mapText(2, tileset));
        MapLoader::overrideMapFile(map.string());
        MapWatch& watch = MapWatch::create(map);
        engine.scenes().loadScene(Scenes::first(true));
        engine.runFrames(60);
        ASSERT_NE(GameManager::Instance().player, nullptr);
        EXPECT_EQ(coinsInLevel(), 2u);
        GameManager::Instance().player->transform().setPosition({12, -4, 0});

        save(map, mapText(3, tileset));
        engine.runFrames(60);
        EXPECT_EQ(watch.reloads(), 1);
        EXPECT_EQ(coinsInLevel(), 3u) << "the saved map plays";
        ASSERT_NE(GameManager::Instance().player, nullptr);
        EXPECT_NEAR(GameManager::Instance().player->transform().position().x, 12, 0.5)
            << "where the hero stood";

        save(map, "<map width=\"60\"");
        engine.runFrames(60);
        EXPECT_EQ(watch.reloads(), 1);
        EXPECT_NE(watch.problem().find("watched.tmx"), std::string::npos) << watch.problem();
        EXPECT_NE(GameObject::find("MapWatchProblem"), nullptr) << "the message is on screen";
        EXPECT_EQ(coinsInLevel(), 3u) << "the last good map plays on";

        save(map, mapText(1, tileset));
        engine.runFrames(60);
        EXPECT_EQ(watch.reloads(), 2);
        EXPECT_EQ(watch.problem(), "");
        EXPECT_EQ(coinsInLevel(), 1u);

        touch(tileset);
        engine.runFrames(60);
        EXPECT_EQ(watch.reloads(), 3) << "a saved tile set reloads the level too";

        GameManager::Instance().storeCheckpoint({20, -4}, false, false, 0, {}, nullptr);
        GameManager::Instance().player->transform().setPosition({30, -4, 0});
        save(map, mapText(2, tileset));
        engine.runFrames(60);
        EXPECT_EQ(watch.reloads(), 4);
        ASSERT_NE(GameManager::Instance().player, nullptr);
        EXPECT_NEAR(GameManager::Instance().player->transform().position().x, 20, 0.5) << "at the checkpoint";
        MapLoader::overrideMapFile("");
    }
    Log::setSink({});
    Assets::setDirectory({});
    GameManager::restoreDefaults();
}
