/*
 * Checks the level's HUD: the score, coin and time labels, the titles, which panels are visible at
 * the start, and the hurry-up banner. buildUI creates the screens, the methods of menus change
 * them, and the tests read the labels back, for score and coins together with the totals kept in
 * GameManager. The alias gives these tests their own suite name on the shared fixture.
 */
#include "screens/ScreensFixture.hpp"

#include "config/StaticStrings.hpp"

using HudTexts = ScreensFixture;

TEST_F(HudTexts, ScoreAddsOrReplacesAndShowsCaptionLineBreakAndNumber) {
    buildUI();
    GameManager::Instance().score = 100;
    // Passing false adds to the total in GameManager and true replaces it: 100 + 50 + 50 = 200,
    // then 0.
    menus->UpdateScoreText(50, false);
    menus->UpdateScoreText(50, false);
    EXPECT_EQ(textOf(menus->ScoreText), "Score:\n200");
    EXPECT_EQ(GameManager::Instance().score, 200);
    menus->UpdateScoreText(0, true);
    EXPECT_EQ(textOf(menus->ScoreText), "Score:\n0");
    EXPECT_EQ(GameManager::Instance().score, 0);
}

TEST_F(HudTexts, CoinsAndTimeInPlainDecimal) {
    buildUI();
    EXPECT_EQ(textOf(menus->TimeText), "Time:\n400") << "the level's whole time before the timer runs";
    menus->UpdateCoinsText(1234, true);
    menus->UpdateCoinsText(1, false);
    EXPECT_EQ(textOf(menus->CoinsText), "Coins:\n1235");
    EXPECT_EQ(GameManager::Instance().coins, 1235);
    menus->UpdateTimeText(50);
    EXPECT_EQ(textOf(menus->TimeText), "Time:\n50");
}

TEST_F(HudTexts, ScreensGetTheirTitlesWhenTheSceneStarts) {
    buildUI();
    struct Case {
        GameObject* label;
        const char* text;
    };
    for (Case c :
         {Case{menus->PauseText, "PAUSED"}, Case{menus->TimeoutText, "TIMEOUT"},
          Case{menus->LevelCompleteText, "LEVEL COMPLETE"}, Case{menus->ScoreLevelFinishText, "Score:"},
          Case{menus->HighscoreText, "HIGHSCORE:"}, Case{menus->HurryUpText, "Hurry Up!!!"}})
        EXPECT_EQ(textOf(c.label), c.text);
    EXPECT_FALSE(menus->HighscoreText->activeSelf()) << "the high-score line waits for the count-up";
}

TEST_F(HudTexts, TheSceneStartsWithTheLoadingPanelAndBannerAndWithoutTheHud) {
    // Time is frozen first, as it is on the level-finish screen, so the 1 expected below proves
    // that the scene's setup restarts the clock.
    Time::setTimeScale(0);
    buildUI();
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.gameMenusController, menus);
    EXPECT_EQ(game.GameGUICanvas, menus->MainGUI);
    EXPECT_EQ(game.gameCoinsObject, menus->CoinsText);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(shown(menus->MainGUI));
    EXPECT_TRUE(shown(menus->GetReadyGUI));
    EXPECT_TRUE(shown(menus->LoadingGUI));
    for (GameObject* screen : {menus->PauseGUI, menus->TimeoutGUI, menus->LevelFinishGUI, menus->HurryUpGUI})
        EXPECT_FALSE(shown(screen)) << screen->name();
}

TEST_F(HudTexts, TheHudShowsWithItsControls) {
    buildUI();
    menus->ShowControlsGUI();
    EXPECT_TRUE(shown(menus->MainGUI));
    // Compared with the setting itself, so the test holds whether on-screen controls are on or
    // off.
    EXPECT_EQ(shown(menus->ControlsGUI), StaticStrings::EnableOnScreenControls);
    menus->HideMainGUI();
    EXPECT_FALSE(shown(menus->MainGUI));
    menus->HideGUIS();
    EXPECT_FALSE(shown(menus->GUIS));
    menus->ShowGUIS();
    EXPECT_TRUE(shown(menus->GUIS));
}

TEST_F(HudTexts, TheHurryUpBannerGoesAfterFiveSecondsOfGameTime) {
    buildUI();
    runUntilPlay();
    menus->ShowHurryUpText();
    EXPECT_TRUE(shown(menus->HurryUpGUI));
    Time::setTimeScale(0);
    // Six seconds would outlast the banner's five if it counted real time. At scale 0 they add
    // nothing, so 4.9 s later it is still there, and 5.1 s of game time hides it.
    runSeconds(6);
    EXPECT_TRUE(shown(menus->HurryUpGUI)) << "a frozen game holds the banner";
    Time::setTimeScale(1);
    runSeconds(4.9f);
    EXPECT_TRUE(shown(menus->HurryUpGUI));
    runSeconds(0.2f);
    EXPECT_FALSE(shown(menus->HurryUpGUI));
}
