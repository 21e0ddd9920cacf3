/*
 * Starts a level whose map file is missing, once with the menu to go back to and once without. The
 * load error has to name the file and be on screen; about five seconds later the run is either at
 * the menu or asks to quit.
 */
#include "app/LevelResult.hpp"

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

TEST(LevelResult, ALevelThatCannotBeBuiltLeadsBackToTheMenuOrEndsARunThatStartedInIt) {
    for (bool backToMenu : {true, false}) {
        SCOPED_TRACE(backToMenu);
        testsupport::TempDir dir;
        GameManager::restoreDefaults();
        Assets::setDirectory(testsupport::assetsDir());
        Log::setSink([](std::string_view) {});
        {
            // The engine has its own block, so it is destroyed before the log sink, the assets
            // folder and the game state are put back below.
            Engine engine;
            engine.services().audio = std::make_unique<HeadlessAudio>();
            engine.services().device = std::make_unique<HeadlessDevice>();
            engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
            defineAllTemplates();
            Scenes::registerAll(engine.scenes());
            MapLoader::overrideMapFile((dir / "missing.tmx").string());
            LevelResult& result = LevelResult::create(backToMenu);
            engine.scenes().loadScene(Scenes::first(true));
            engine.runFrames(60);
            EXPECT_NE(result.loadError().find("missing.tmx"), std::string::npos) << result.loadError();
            EXPECT_NE(GameObject::find("LoadErrorGUI"), nullptr) << "the message is on screen";
            // At 60 frames a second this is five seconds and five frames, 305 in all, on top of
            // the 60 already run.
            engine.runFrames(5 * 60 + 5);
            EXPECT_EQ(GameObject::find("MenuController") != nullptr, backToMenu);
            EXPECT_EQ(engine.quitRequested(), !backToMenu);
            // The map override is still set, so a second attempt fails the same way and has to
            // show its message again.
            if (backToMenu) {
                engine.scenes().loadScene(Scenes::first(true));
                engine.runFrames(60);
                EXPECT_NE(GameObject::find("LoadErrorGUI"), nullptr) << "the next attempt is named too";
            }
            MapLoader::overrideMapFile("");
        }
        Log::setSink({});
        Assets::setDirectory({});
        GameManager::restoreDefaults();
    }
}
