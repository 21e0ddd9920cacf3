/*
 * Runs the map loader inside a LevelWorld and checks what it builds or reports. A test gives the
 * loader a list of file names or writes a map text, then runs an engine frame, during which the
 * load takes place. The results are read from the loader itself, from the objects beneath it and
 * from the GameManager singleton. A failed load leaves its reason in loadError instead of
 * throwing, so the tests can run on after it.
 */
#include "LevelWorld.hpp"

#include "platform/tmx/TmxMap.hpp"

using leveltest::LevelWorld;
using leveltest::mapText;

namespace {

/// A map whose width tells which file it came from.
std::string mapOfWidth(int width) {
    return mapText(width, {{"coins", {{1, 1}}}});
}

// Levels count from 1 and the list of maps from 0, so level n reads entry n - 1.
struct ManyMaps : LevelWorld {
    /// `count` map files, the map of level n being n + 20 tiles wide.
    explicit ManyMaps(int count) {
        // Names already in the list would shift every index, and level 1 would no longer find
        // level1.tmx.
        loader.Maps.clear();
        for (int level = 1; level <= count; ++level) {
            std::string name = "level" + std::to_string(level) + ".tmx";
            testsupport::writeFile(dir / name, mapOfWidth(level + 20));
            loader.Maps.push_back(name);
        }
    }
    void start(int level) {
        // The level has to be set before the frame runs, because the loader picks its map during
        // that frame.
        GameManager::Instance().CurrentLevel = level;
        engine.runFrame(1 / 60.0f);
    }
};

} // namespace

TEST(MapLoader, LevelNPlaysTheNthMap) {
    // Covers the first map, its neighbour and the last one, with widths of 21, 22 and 100 tiles.
    // Each level gets a fresh world.
    for (int level : {1, 2, 80}) {
        ManyMaps w(80);
        w.start(level);
        EXPECT_EQ(w.loader.CurrentMap, level - 1);
        ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
        EXPECT_EQ(w.loader.TiledMap->width(), level + 20);
        EXPECT_EQ(GameManager::Instance().mapWidth, level + 20);
        EXPECT_EQ(w.loader.cameraSize, 7) << "half the main camera's height";
    }
}

TEST(MapLoader, ALevelWithoutAMapIsReportedAndPlacesNothing) {
    ManyMaps w(3);
    // One past the end of the three maps.
    w.start(4);
    EXPECT_FALSE(w.loader.mapLoaded());
    EXPECT_EQ(w.loader.loadError(), "level 4 has no map (the game has 3)");
    EXPECT_EQ(w.log.lines().back(), w.loader.loadError());
    EXPECT_EQ(w.named("coinPrefab"), nullptr);
    // The frames after a failed load must also run through without a map.
    w.engine.runFrames(2);
}

TEST(MapLoader, AMissingFileOrADeviceIsReportedByItsName) {
    for (std::string name : {"nowhere.tmx", "/dev/zero"}) {
        LevelWorld w;
        w.loader.Maps = {name};
        w.engine.runFrame(1 / 60.0f);
        EXPECT_FALSE(w.loader.mapLoaded());
        // Joining an absolute path to a directory yields the absolute path alone, so the device
        // keeps its own name while the relative name is reported with its directory. The device
        // has to be refused before it is read, since /dev/zero never comes to an end.
        std::string expected = name == "/dev/zero" ? "/dev/zero: map file is a device"
                                                   : (w.dir / name).string() + ": map file not found";
        EXPECT_EQ(w.loader.loadError(), expected);
    }
}

TEST(MapLoader, AMalformedMapIsReportedWithFileAndLineAndNothingIsBuilt) {
    LevelWorld w;
    // The layer claims 4 x 2 = 8 cells but its data holds two, and it stands on the second line of
    // the text, which is the line the error must name.
    w.play("<map orientation=\"orthogonal\" width=\"4\" height=\"2\" tilewidth=\"32\" tileheight=\"32\">\n"
           " <layer name=\"ground\" width=\"4\" height=\"2\"><data "
           "encoding=\"csv\">1,2</data></layer>\n</map>\n");
    EXPECT_FALSE(w.loader.mapLoaded());
    EXPECT_NE(w.loader.loadError().find("level01.tmx:2"), std::string::npos) << w.loader.loadError();
    EXPECT_EQ(w.loaderObject.transform().childCount(), 0);
    w.engine.runFrames(2);
}

TEST(MapLoader, AnOverriddenMapFileReplacesTheLevelsMap) {
    ManyMaps w(2);
    testsupport::writeFile(w.dir / "designer.tmx", mapOfWidth(99));
    // The override is static and outlives this world, so it has to be taken back within the test.
    MapLoader::overrideMapFile((w.dir / "designer.tmx").string());
    w.start(2);
    // Cleared before the assertions, because a failing ASSERT returns at once and would leave the
    // override in force for later tests.
    MapLoader::overrideMapFile("");
    ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
    // Level 2's own map would be 22 tiles wide.
    EXPECT_EQ(w.loader.TiledMap->width(), 99);
    EXPECT_EQ(MapLoader::overriddenMapFile(), "");
}

TEST(MapLoader, LoadingRemovesWhatWasUnderTheLoaderAndBuildsTheTileLayers) {
    LevelWorld w;
    GameObject::create("left over", &w.loaderObject);
    // Cell value 0 is an empty cell, so only the lower row holds tiles, and these give the loader
    // something to build the collision from.
    testsupport::writeFile(
        w.dir / "ground.tmx",
        "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"2\" tileheight=\"2\">\n"
        " <tileset firstgid=\"1\" source=\"" +
            (testsupport::fixturesDir() / "maps" / "tiles.tsx").string() +
            "\"/>\n <layer name=\"ground\" width=\"2\" height=\"2\"><data "
            "encoding=\"csv\">0,0,2,2</data></layer>\n</map>\n");
    w.loader.Maps = {"ground.tmx"};
    w.engine.runFrame(1 / 60.0f);
    ASSERT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
    EXPECT_EQ(w.loaderObject.transform().find("left over"), nullptr);
    EXPECT_NE(w.loaderObject.transform().find("ground"), nullptr);
    Transform* collision = w.loaderObject.transform().find("Collision");
    ASSERT_NE(collision, nullptr) << "the ground's tiles are solid";
    EXPECT_EQ(collision->gameObject().tag(), "Physics");
    EXPECT_EQ(collision->gameObject().layer(), GameLayer::Ground);

    // The two children are the ground layer and its collision. A reload that kept the old objects
    // would leave four.
    w.loader.LoadMap();
    EXPECT_EQ(w.loaderObject.transform().childCount(), 2) << "a reload replaces the map's objects";
}

TEST(MapLoader, ObjectsArePlacedOnlyOnceTheTileLayersExist) {
    LevelWorld w;
    bool groundExisted = false;
    // Replaces the hero's template with a probe that runs at the moment the hero is created and
    // notes whether the ground is there by then. It has to be defined before the map is played.
    Templates::define("playerPrefab", [&](GameObject& root) {
        groundExisted = GameObject::find("ground") != nullptr;
        root.setTag("Player");
    });
    w.play("<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\">\n"
           " <layer name=\"ground\" width=\"2\" height=\"2\"><data encoding=\"csv\">0,0,0,0</data></layer>\n"
           " <objectgroup name=\"player\"><object id=\"1\" x=\"0\" y=\"0\"/></objectgroup>\n</map>\n");
    EXPECT_TRUE(groundExisted);
}

TEST(MapLoader, AnEmptyPlayerLayerIsReported) {
    LevelWorld w;
    // The layer is present but empty, which must be reported and must leave the GameManager
    // without a hero.
    w.play(20, {{"player", {}}});
    EXPECT_NE(w.loader.loadError().find("\"player\" layer has no object"), std::string::npos)
        << w.loader.loadError();
    EXPECT_EQ(GameManager::Instance().player, nullptr);
}
