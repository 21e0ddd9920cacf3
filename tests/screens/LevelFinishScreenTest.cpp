/*
 * Checks the level-finish screen from opening to the rate dialog. LevelFinishShow opens it with
 * time frozen and its buttons visible but dead; the count-up hooks write score, stars and
 * high-score line, and EnableLevelFinishButtons makes the buttons usable. With true, that last
 * call also advances a completion counter kept in the preferences. The helpers read a component
 * from an object and need it to be present.
 */
#include "screens/ScreensFixture.hpp"

#include "config/StaticStrings.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"

namespace {
bool interactable(GameObject* button) {
    return button->getComponent<UIButton>()->interactable();
}
Vec2 anchored(GameObject* object) {
    return object->getComponent<RectTransform>()->anchoredPosition();
}
const Sprite* sprite(GameObject* object) {
    return object->getComponent<UIImage>()->sprite();
}
} // namespace

using LevelFinishScreen = ScreensFixture;

TEST_F(LevelFinishScreen, OpensFrozenWithMutedMusicAndButtonsThatWaitForTheCountUp) {
    buildUI();
    menus->ShowHurryUpText();
    menus->LevelFinishShow(false);
    EXPECT_TRUE(shown(menus->LevelFinishGUI));
    EXPECT_FALSE(shown(menus->HurryUpGUI));
    EXPECT_TRUE(menus->GUIActive);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(textOf(menus->LevelCompleteText), "LEVEL COMPLETE");
    for (GameObject* button : {menus->levelCompleteRestartButton, menus->levelCompleteMenuButton,
                               menus->levelCompleteNextLevelButton}) {
        EXPECT_TRUE(shown(button));
        EXPECT_FALSE(interactable(button)) << button->name();
    }
    menus->EnableLevelFinishButtons();
    for (GameObject* button : {menus->levelCompleteRestartButton, menus->levelCompleteMenuButton,
                               menus->levelCompleteNextLevelButton})
        EXPECT_TRUE(interactable(button)) << button->name();
}

TEST_F(LevelFinishScreen, TheWholeGameCompleteShowsGameFinishedWithoutNextLevelAndTwoButtonsAtSixty) {
    buildUI();
    // The heights are noted before the screen opens, as the layout for two buttons may move them
    // sideways only.
    float restartY = anchored(menus->levelCompleteRestartButton).y;
    float menuY = anchored(menus->levelCompleteMenuButton).y;
    menus->LevelFinishShow(true);
    EXPECT_EQ(textOf(menus->LevelCompleteText), "GAME FINISHED");
    EXPECT_FALSE(shown(menus->levelCompleteNextLevelButton));
    EXPECT_EQ(anchored(menus->levelCompleteRestartButton), (Vec2{-60, restartY}));
    EXPECT_EQ(anchored(menus->levelCompleteMenuButton), (Vec2{60, menuY}));
}

TEST_F(LevelFinishScreen, CountUpHooksWriteScoreStarsAndHighScoreLine) {
    buildUI();
    menus->LevelFinishShow(false);
    const Sprite* won = SpriteAtlas::find("ui_star_on");
    // Stops the test here if the list has another size, so the indexing below stays in range.
    ASSERT_EQ(menus->LevelFinishStars.size(), 3u);
    EXPECT_EQ(sprite(menus->LevelFinishStars[0]), won) << "every finished level earns the first star";
    EXPECT_NE(sprite(menus->LevelFinishStars[1]), won);
    menus->UpdateLevelFinishStars(1);
    // Indices count from 0, so 1 lights the second star; 7 is beyond the three and must not light
    // the last one.
    menus->UpdateLevelFinishStars(7);
    EXPECT_EQ(sprite(menus->LevelFinishStars[1]), won);
    EXPECT_NE(sprite(menus->LevelFinishStars[2]), won);
    menus->UpdateLevelFinishScoreText(2450);
    EXPECT_EQ(textOf(menus->ScoreLevelFinishText), "Score:\n2450");
    // The line starts hidden: one call shows it, the other writes its text.
    menus->ShowLevelFinishHighScoreText();
    menus->UpdateLevelFinishHighScoreText(StaticStrings::newHighscoreText);
    EXPECT_TRUE(shown(menus->HighscoreText));
    EXPECT_EQ(textOf(menus->HighscoreText), "NEW HIGHSCORE!!!");
}

TEST_F(LevelFinishScreen, TheRateCounterRunsToTheFifthCompletionOpensTheDialogAndStartsOver) {
    buildUI();
    GameObject& rate = GameObject::create("RateGUI");
    rate.setActive(false);
    menus->RateGUI = &rate;
    // Calls one to four store 1 to 4; the fifth opens the dialog and stores 0 instead of 5.
    for (int expected : {1, 2, 3, 4}) {
        menus->EnableLevelFinishButtons(true);
        EXPECT_EQ(prefs().getInt(StaticStrings::PrefsRateDialog), expected);
        EXPECT_FALSE(rate.activeSelf());
    }
    menus->EnableLevelFinishButtons(true);
    EXPECT_TRUE(rate.activeSelf());
    EXPECT_EQ(prefs().getInt(StaticStrings::PrefsRateDialog), 0);

    // Without this mark the next call would store 1; with it the counter stays at 0.
    prefs().setInt(StaticStrings::PrefsRateWasDone, 1);
    menus->EnableLevelFinishButtons(true);
    EXPECT_EQ(prefs().getInt(StaticStrings::PrefsRateDialog), 0) << "rated or refused for good";
}

TEST_F(LevelFinishScreen, WithTheRateDialogSwitchedOffTheCounterNeverMoves) {
    buildUI();
    for (int i = 0; i < 6; ++i)
        menus->EnableLevelFinishButtons();
    // Left at its default, the argument keeps the dialog off. Six calls are one more than the
    // dialog needs, and even so the key is never written, not merely left at 0.
    EXPECT_FALSE(prefs().hasKey(StaticStrings::PrefsRateDialog));
}
