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
