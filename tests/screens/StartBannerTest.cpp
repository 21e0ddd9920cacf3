/*
 * Checks the level-start banner from its label to the moment it hands over to play. startLevel
 * puts music, UI and hero into the running engine, then each test steps frames and reads the time
 * scale, the shown screens, the hero's timer and the playing track. The parameterised suite
 * repeats the hand-over to see which track a level begins with.
 */
#include "screens/ScreensFixture.hpp"

#include "screens/AnimateStartGame.hpp"

#include "platform/render/Animator.hpp"

class StartBanner : public ScreensFixture {
protected:
    // The level number is set before anything is built, so the UI and the components that start in
    // the next frame already see it. The method returns void because ASSERT_TRUE can only be used
    // in such a function.
    void startLevel(int level) {
        GameManager::Instance().CurrentLevel = level;
        musicManager = &makeMusic();
        buildUI();
        hero = &makeHero();
        banner = menus->GetReadyGUI->getComponent<Animator>();
        ASSERT_TRUE(banner);
    }

    GameMusicManager* musicManager = nullptr;
    PlayerController* hero = nullptr;
    Animator* banner = nullptr;
};

TEST_F(StartBanner, NamesTheLevelOnTwoLines) {
    startLevel(12);
    AnimateStartGame* start = menus->GetReadyGUI->getComponent<AnimateStartGame>();
    ASSERT_TRUE(start);
    EXPECT_EQ(textOf(start->text), "Get Ready!\nLevel 12");
}

TEST_F(StartBanner, FreezesTheLevelAfterPointFourSecondsAndStartsPlayAtItsEnd) {
    startLevel(1);
    // Rounds to 21 frames, just short of the freeze. The 0.1 s below adds 6 more, so the second
    // group of checks sees frame 27, or 0.45 s.
    runSeconds(0.35f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(shown(menus->LoadingGUI));
    EXPECT_EQ(banner->currentState(), "Idle");

    runSeconds(0.1f);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(shown(menus->LoadingGUI));
    EXPECT_EQ(banner->currentState(), "Start");
    double frozenAt = Time::time();

    runSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0) << "the banner plays on real time";
    // Exact equality of doubles works here because a time scale of 0 adds nothing to the game time
    // in any frame.
    EXPECT_EQ(Time::time(), frozenAt) << "the level stands still";
    EXPECT_FALSE(GameManager::Instance().gameStarted);
    EXPECT_FALSE(hero->isInvoking("CountDown"));
    EXPECT_FALSE(shown(menus->MainGUI));
    EXPECT_EQ(music(), "");
    engine.sendApplicationPause(true);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "a system pause during the banner opens nothing";

    runUntilPlay(3);
    EXPECT_FALSE(shown(menus->GetReadyGUI));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(shown(menus->MainGUI));
    EXPECT_TRUE(GameManager::Instance().gameStarted);
    EXPECT_TRUE(hero->isInvoking("CountDown"));
    EXPECT_EQ(music(), "main");
}

struct LevelTrack {
    int level;
    bool checkpoint;
    const char* track;
};

class StartBannerMusic : public StartBanner, public ::testing::WithParamInterface<LevelTrack> {};

TEST_P(StartBannerMusic, StartsWithPlay) {
    // Both checkpoint values go in before the level starts, since the track is chosen when play
    // begins. They live in the shared GameManager, which the fixture resets before and after each
    // test.
    GameManager::Instance().checkpointReached = GetParam().checkpoint;
    GameManager::Instance().audioClipCheckpoint = testsupport::madeUpClip("underground");
    startLevel(GetParam().level);
    runUntilPlay(4);
    EXPECT_EQ(music(), GetParam().track);
}

// Every tenth level is a castle; a checkpoint brings back the track that played there.
INSTANTIATE_TEST_SUITE_P(LevelsAndCheckpoints, StartBannerMusic,
                         ::testing::Values(LevelTrack{10, false, "castle"}, LevelTrack{11, false, "main"},
                                           LevelTrack{11, true, "underground"},
                                           LevelTrack{20, true, "underground"}));
