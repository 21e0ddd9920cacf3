#pragma once

#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/MenuScene.hpp"
#include "screens/LevelButton.hpp"
#include "screens/StartGame.hpp"
#include "templates/MenuTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The menu scene on a headless engine with a real store in a temp folder and a headless device; the
/// game scene only counts its loads.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        GameManager::restoreDefaults();
        Assets::setDirectory(testsupport::assetsDir());
        Log::setSink([](std::string_view) {});
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        defineMenuTemplates();
        MenuScene::registerWith(engine.scenes());
        engine.scenes().registerScene(LevelButton::GAME_SCENE, [this](Scene&) { ++gameSceneLoads; });
    }
    ~MenuFixture() override {
        Log::setSink({});
        Assets::setDirectory({});
        GameManager::restoreDefaults();
    }

    /// Loads the menu and runs until it has started; `unlockAllLevels` is given to it before its start.
    StartGame& openMenu(bool unlockAllLevels = StaticStrings::UnlockAllLevels) {
        engine.scenes().loadScene(MenuScene::NAME);
        engine.runFrames(1);
        menu = GameObject::find(LevelButton::MENU_CONTROLLER)->getComponent<StartGame>();
        menu->unlockAllLevels = unlockAllLevels;
        engine.runFrames(1);
        return *menu;
    }
    /// Every level button of the selection, by level number.
    std::vector<LevelButton*> levelButtons() const {
        auto all = menu->ButtonsGUI->getComponentsInChildren<LevelButton>(true);
        std::sort(all.begin(), all.end(), [](LevelButton* a, LevelButton* b) { return a->lvl < b->lvl; });
        return all;
    }
    LevelButton& levelButton(int level) const { return *levelButtons().at(static_cast<size_t>(level - 1)); }
    /// The left edge offset of the pages' container, in the level selection's units.
    float containerOffset() const { return menu->ButtonsGUI->getComponent<RectTransform>()->offsetMin().x; }
    /// One page in the level selection's units.
    static float pageStep() { return 800 * 1.52f; }

    static bool shown(const GameObject* object) { return object && object->activeInHierarchy(); }
    static const Sprite* spriteOf(const GameObject* object) {
        const UIImage* image = object ? object->getComponent<UIImage>() : nullptr;
        return image ? image->sprite() : nullptr;
    }
    static std::string textOf(const GameObject* object) {
        const UIText* text = object ? object->getComponentInChildren<UIText>(true) : nullptr;
        return text ? text->text() : "<no label>";
    }
    static void press(const GameObject* button) { button->getComponent<UIButton>()->click(); }
    void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    Preferences& prefs() { return *engine.services().preferences; }
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(*engine.services().device); }
    Audio& audio() { return *engine.services().audio; }
    /// The file names of the clips playing now, in the order their players were made.
    std::vector<std::string> playingClips() {
        std::vector<std::string> out;
        for (const PlayingSound& sound : audio().playing())
            out.push_back(std::filesystem::path(sound.clip).filename().string());
        return out;
    }

    testsupport::TempDir dir;
    Engine engine;
    StartGame* menu = nullptr;
    int gameSceneLoads = 0;
};
