#pragma once

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"
#include "scenes/GameSceneUI.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UIText.hpp"

#include "support/MusicTestKit.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// The game scene's UI on a headless engine with a real store in a temp folder, and the two scenes a
/// level can leave to, which only note that they were loaded.
class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture() {
        GameManager::restoreDefaults();
        Assets::setDirectory(testsupport::assetsDir());
        Log::setSink([](std::string_view) {});
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        for (const char* scene : {"GameScene", "MenuScene"})
            engine.scenes().registerScene(scene, [this, scene](Scene&) { loadedScenes.emplace_back(scene); });
    }
    ~ScreensFixture() override {
        Log::setSink({});
        Assets::setDirectory({});
        GameManager::restoreDefaults();
    }

    GameMenusController& buildUI() {
        menus = &GameSceneUI::build();
        return *menus;
    }
    /// A bare hero: enough for the screens to find him, ask whether he finished and start his timer.
    /// He registers when he starts, in the next frame.
    static PlayerController& makeHero() {
        return GameObject::create("Hero").addComponent<PlayerController>();
    }
    static GameMusicManager& makeMusic() { return testsupport::makeMusicManager(); }
    std::string music() { return testsupport::playingMusic(*engine.services().audio); }
    float musicVolume() { return testsupport::musicVolume(*engine.services().audio); }

    static std::string textOf(const GameObject* object) {
        const UIText* text = object ? object->getComponent<UIText>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    static bool shown(const GameObject* object) { return object && object->activeInHierarchy(); }
    /// Runs whole frames until the level-start banner has hidden itself (at most `seconds`).
    void runUntilPlay(float seconds = 4) {
        for (int frame = 0; frame < seconds * 60 && shown(menus->GetReadyGUI); ++frame)
            engine.runFrames(1);
    }
    void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    Preferences& prefs() { return *engine.services().preferences; }

    testsupport::TempDir dir;
    Engine engine;
    GameMenusController* menus = nullptr;
    std::vector<std::string> loadedScenes;
};
