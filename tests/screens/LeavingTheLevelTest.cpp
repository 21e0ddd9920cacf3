/*
 * Checks what survives when the player restarts, goes on to the next level or returns to the menu.
 * The first fixture fills GameManager with values unlike a fresh attempt and then builds the
 * screens; the tests call a method of menus, run one frame for the scene change and compare the
 * state. The second fixture registers no menu scene, which makes the menu button start level 1
 * instead.
 */
#include "screens/ScreensFixture.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

class LeavingTheLevel : public ScreensFixture {
protected:
    LeavingTheLevel() {
        GameManager& game = GameManager::Instance();
        game.CurrentLevel = 7;
        game.score = 1300;
        game.checkpointReached = true;
        game.gameStarted = true;
        game.coins = 42;
        buildUI();
    }
};

TEST_F(LeavingTheLevel, RestartKeepsScoreCheckpointAndLevel) {
    menus->PauseGame();
    menus->RestartLevel();
    // The overlay must be up before the frame that brings the scene change has run.
    EXPECT_TRUE(shown(menus->LoadingGUI));
    engine.runFrames(1);
    EXPECT_THAT(loadedScenes, ElementsAre("GameScene"));
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.CurrentLevel, 7);
    EXPECT_EQ(game.score, 1300);
    EXPECT_TRUE(game.checkpointReached);
}

TEST_F(LeavingTheLevel, NextLevelCountsUpAndResetsTheAttempt) {
    menus->LoadNextLevel();
    EXPECT_TRUE(shown(menus->LoadingGUI));
    engine.runFrames(1);
    EXPECT_THAT(loadedScenes, ElementsAre("GameScene"));
    GameManager& game = GameManager::Instance();
    // Going on clears the score, checkpoint and start flag of the attempt, but coins carry over to
    // the next level.
    EXPECT_EQ(game.CurrentLevel, 8);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.checkpointReached);
    EXPECT_FALSE(game.gameStarted);
    EXPECT_EQ(game.coins, 42);
}

TEST_F(LeavingTheLevel, TheMenuResetsTheAttemptAndKeepsTheLevel) {
    menus->GoToMenu();
    engine.runFrames(1);
    EXPECT_THAT(loadedScenes, ElementsAre("MenuScene"));
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.CurrentLevel, 7);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.checkpointReached);
}

TEST_F(LeavingTheLevel, ANextLevelWithoutAMapSaysSoAndGoesToTheMenuInstead) {
    std::vector<std::string> lines;
    Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // The level that matters is the next one: 8 <= 7 fails, so CurrentLevel must stay 7 rather
    // than move to a level without a map.
    menus->levelHasMap = [](int level) { return level <= 7; };
    menus->LoadNextLevel();
    engine.runFrames(1);
    EXPECT_THAT(loadedScenes, ElementsAre("MenuScene"));
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 7);
    EXPECT_THAT(
        lines, ::testing::Contains("GameMenusController: level 8 has no map yet; going to the menu instead"));
}

/// A game that has only its game scene, as long as the menu is not built.
class LeavingTheLevelWithoutMenu : public ::testing::Test {
protected:
    LeavingTheLevelWithoutMenu() {
        // GameManager and the log sink are global and outlive a test, so they are set here and
        // reset in the destructor.
        GameManager::restoreDefaults();
        Log::setSink([](std::string_view) {});
        engine.scenes().registerScene("GameScene", [this](Scene&) { ++gameSceneLoads; });
        // Not 1, so the test below can tell a reset from an untouched level.
        GameManager::Instance().CurrentLevel = 7;
        menus = &GameSceneUI::build();
    }
    ~LeavingTheLevelWithoutMenu() override {
        Log::setSink({});
        GameManager::restoreDefaults();
    }
    Engine engine;
    GameMenusController* menus = nullptr;
    int gameSceneLoads = 0;
};

TEST_F(LeavingTheLevelWithoutMenu, TheMenuButtonPlaysTheFirstLevel) {
    menus->GoToMenu();
    engine.runFrames(1);
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
}
