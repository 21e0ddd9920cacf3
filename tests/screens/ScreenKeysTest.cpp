/*
 * Plays the level screens with scripted key taps and checks where the focus starts, where the
 * arrows take it and what Escape does. The constructor connects the input, builds the level and
 * marks the game as started; each test then opens a screen and taps keys. Results are read from
 * the list of loaded scenes, the current level and the visible screens.
 */
#include "screens/ScreensFixture.hpp"
#include "screens/ScriptedInput.hpp"

#include "platform/device/HeadlessDevice.hpp"

#include <initializer_list>

/// The level screens driven by keys alone, as from a keyboard or a pad.
class ScreenKeys : public ScreensFixture {
protected:
    ScreenKeys() {
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.setFrontEnd(&input);
        buildUI();
        makeHero();
        engine.runFrames(1);
        // Set by hand instead of running through the start banner.
        GameManager::Instance().gameStarted = true;
    }
    // `input` is a member of this class and is destroyed before the base class part, so the engine
    // must let go of it here.
    ~ScreenKeys() override { engine.setFrontEnd(nullptr); }

    /// Taps each key in its own frame, with a frame between taps, after the screen has settled.
    void tap(std::initializer_list<Key> keys) {
        engine.runFrames(1);
        for (Key key : keys) {
            input.tap(key);
            engine.runFrames(2);
        }
    }

    ScriptedInput input;
};

struct GameOverKeys {
    std::vector<Key> keys;
    const char* scene;
};

/// Each case leaves the level, which ends the screens, so each gets a level of its own.
class GameOverScreenKeys : public ScreenKeys, public ::testing::WithParamInterface<GameOverKeys> {};

TEST_P(GameOverScreenKeys, RestartHasTheFocusFirstTheMenuIsOneArrowAwayAndEscapeGoesThere) {
    menus->GameOverShow();
    engine.runFrames(1);
    // Does the same as tap(), which takes an initializer_list and so cannot be given the vector
    // from the parameter.
    for (Key key : GetParam().keys) {
        input.tap(key);
        engine.runFrames(2);
    }
    // The whole list is compared, so a second scene load would fail as well.
    EXPECT_EQ(loadedScenes, std::vector<std::string>{GetParam().scene});
}

// In the second case the extra Right has to leave the focus on the menu button; if it went round
// to Restart, Return would load GameScene.
INSTANTIATE_TEST_SUITE_P(Keys, GameOverScreenKeys,
                         ::testing::Values(GameOverKeys{{Key::Space}, "GameScene"},
                                           GameOverKeys{{Key::Right, Key::Right, Key::Return}, "MenuScene"},
                                           GameOverKeys{{Key::Escape}, "MenuScene"}));

TEST_F(ScreenKeys, TheLevelCompleteScreenTakesKeysOnceItsButtonsAreUsableAndOffersTheNextLevelFirst) {
    menus->LevelFinishShow(false);
    tap({Key::Space, Key::Escape});
    EXPECT_TRUE(loadedScenes.empty()) << "during the count-up";
    menus->EnableLevelFinishButtons(false);
    tap({Key::Space});
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"GameScene"});
    // Restart and next level both load GameScene; only the level number, now 2, tells them apart.
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
}

TEST_F(ScreenKeys, AfterTheLastLevelTheFocusStartsOnRestartInsteadOfTheHiddenNextLevel) {
    // Level 80 is the last one, so it has to stay the current level after the restart.
    GameManager::Instance().CurrentLevel = 80;
    menus->LevelFinishShow(true);
    menus->EnableLevelFinishButtons(false);
    tap({Key::Space});
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 80);
}

TEST_F(ScreenKeys, ThePauseScreenLeadsToTheStoreAndTheOptionsAndEscapeComesBackToPlay) {
    struct Case {
        std::initializer_list<Key> keys;
        GameObject* GameMenusController::*screen;
    };
    // From the first focus two Downs reach the store button, and one Right from there reaches the
    // options.
    for (Case c : {Case{{Key::Down, Key::Down, Key::Space}, &GameMenusController::StoreGUI},
                   Case{{Key::Down, Key::Down, Key::Right, Key::Space}, &GameMenusController::OptionsGUI}}) {
        menus->PauseGame();
        tap(c.keys);
        EXPECT_TRUE(shown(menus->*c.screen));
        EXPECT_FALSE(shown(menus->PauseGUI));
        tap({Key::Escape});
        // The store needs one Escape to return to play, the options two, because they stop at the
        // pause screen on the way.
        if (c.screen == &GameMenusController::OptionsGUI) {
            EXPECT_TRUE(shown(menus->PauseGUI)) << "the options go back to the pause screen";
            tap({Key::Escape});
        }
        EXPECT_FALSE(shown(menus->*c.screen));
        EXPECT_FALSE(shown(menus->PauseGUI));
        EXPECT_EQ(Time::timeScale(), 1);
    }
}
