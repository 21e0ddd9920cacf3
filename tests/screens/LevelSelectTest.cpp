/*
 * Opens the menu on the level selection and checks its pages, buttons and sliding. Where unlock or
 * star values matter, a test stores them in the preferences first, then calls openMenu, then reads
 * the buttons; other tests press them and watch the scene load or the container move. Sliding is
 * guarded by canSlideWorlds in GameManager, so one slide has to end before the next press counts.
 */
#include "screens/MenuFixture.hpp"

#include "screens/LevelSelectWorldView.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/render/SpriteAtlas.hpp"

#include <set>

namespace {
/// The menu as it opens when the player comes back from a level: on the level selection.
class LevelSelect : public MenuFixture {
protected:
    LevelSelect() { GameManager::Instance().firstStart = false; }
};

Vec2 anchored(const GameObject& object) {
    return object.getComponent<RectTransform>()->anchoredPosition();
}
} // namespace

TEST_F(LevelSelect, FourPagesSideBySideHoldTheirTwentyButtonsOnTheFourByFiveGrid) {
    openMenu();
    std::vector<LevelSelectWorldView*> pages =
        menu->ButtonsGUI->getComponentsInChildren<LevelSelectWorldView>(true);
    ASSERT_EQ(pages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anchored(pages[i]->gameObject()).x, 800.0f * i);
        EXPECT_EQ(pages[i]->gameObject().parent(), menu->ButtonsGUI);
        EXPECT_EQ(shown(pages[i]->prevButton), i != 0) << "the first page has no previous control";
        EXPECT_EQ(shown(pages[i]->nextButton), i != 3) << "the last page has no next control";
        EXPECT_EQ(spriteOf(pages[i]->BackgroundObject),
                  SpriteAtlas::picture("backgrounds/menu_world" + std::to_string(i + 1) + ".png"));
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test and more text may follow the number.
        EXPECT_EQ(textOf(pages[i]->worldTitle).rfind("World " + std::to_string(i + 1), 0), 0u);
    }
    const std::vector<LevelButton*> buttons = levelButtons();
    ASSERT_EQ(buttons.size(), 80u);
    for (LevelButton* button : buttons) {
        const int index = button->lvl - 1;
        // Level 27 has index 26: page 1, row 6 / 5 = 1, column 1, so x = -170 + 85 = -85 and y =
        // 127.5 - 85 = 42.5. The column can ignore the page because 20 is a multiple of 5.
        const int page = index / 20, row = index % 20 / 5, column = index % 5;
        SCOPED_TRACE(button->lvl);
        EXPECT_EQ(button->gameObject().parent(), &pages[page]->gameObject());
        EXPECT_EQ(anchored(button->gameObject()).x, -170.0f + 85.0f * column);
        EXPECT_EQ(anchored(button->gameObject()).y, 127.5f - 85.0f * row);
    }
}

TEST_F(LevelSelect, LockedLevelsShowOnlyTheLockedPictureUnlessEveryLevelIsUnlocked) {
    prefs().setInt("UNLOCKED_LEVELS5", 1);
    prefs().setInt("UNLOCKED_LEVELS23", 1);
    // Level 30 is locked in the first case, so its stored stars must stay hidden there; the second
    // case shows them.
    prefs().setInt("STARS30", 2);
    const Sprite* locked = SpriteAtlas::find("ui_level_locked");
    struct Case {
        bool unlockAll;
        std::set<int> playable; ///< empty: every level
    };
    const Case cases[] = {{false, {1, 5, 23}}, {true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockAll);
        openMenu(c.unlockAll);
        for (LevelButton* button : levelButtons()) {
            const int level = button->lvl;
            SCOPED_TRACE(level);
            // An empty set stands for every level. Level 1 is in the first set although no unlock
            // value was stored for it.
            const bool playable = c.playable.empty() || c.playable.count(level) > 0;
            const bool castle = level % 10 == 0;
            EXPECT_EQ(button->locked, !playable);
            EXPECT_EQ(spriteOf(&button->gameObject()) == locked, !playable);
            EXPECT_EQ(shown(button->textObject), playable && !castle);
            EXPECT_EQ(shown(button->castleImage), playable && castle) << "castle levels are every tenth";
            if (playable) {
                // Castle levels are checked too: the label holds the number even while it is
                // hidden.
                EXPECT_EQ(textOf(button->textObject), std::to_string(level));
            }
            EXPECT_EQ(shown(button->stars), playable && level == 30) << "a locked level shows no stars";
        }
    }
}

TEST_F(LevelSelect, EachButtonShowsTheStarsOfItsBestScore) {
    const std::pair<int, int> stored[] = {{1, 1}, {5, 2}, {7, 3}, {40, 3}, {62, 1}};
    for (auto [level, stars] : stored)
        prefs().setInt("STARS" + std::to_string(level), stars);
    // Level 9 is missing from the list above, so 0 is expected for it: a count of 7 must show no
    // stars.
    prefs().setInt("STARS9", 7);
    openMenu();
    for (LevelButton* button : levelButtons()) {
        int expected = 0;
        for (auto [level, stars] : stored)
            if (level == button->lvl) expected = stars;
        SCOPED_TRACE(button->lvl);
        EXPECT_EQ(shown(button->stars), expected != 0) << "no stars, or an impossible count, show none";
        if (expected) {
            EXPECT_EQ(spriteOf(button->stars), SpriteAtlas::find("ui_stars_" + std::to_string(expected)));
        }
    }
}

TEST_F(LevelSelect, APlayableButtonStartsItsLevelBehindTheLoadingOverlayALockedOneDoesNothing) {
    openMenu(false);
    AudioSource* music = GameObject::find("MenuController")->getComponent<AudioSource>();
    ASSERT_TRUE(music->isPlaying()) << "the menu music plays";
    press(&levelButton(2).gameObject());
    // A frame is run so that a wrongly requested scene load would have happened by the time it is
    // counted.
    engine.runFrames(1);
    EXPECT_EQ(gameSceneLoads, 0);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);

    press(&levelButton(1).gameObject());
    // Music and overlay must change in the press itself, before a frame has run.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(shown(GameManager::Instance().loadingGUIMenu));
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
    engine.runFrames(1);
    EXPECT_EQ(gameSceneLoads, 1);
}

TEST_F(LevelSelect, NextAndPreviousSlideTheContainerByOnePageAndASecondPressWaitsForTheFirst) {
    openMenu();
    std::vector<LevelSelectWorldView*> pages =
        menu->ButtonsGUI->getComponentsInChildren<LevelSelectWorldView>(true);
    EXPECT_FLOAT_EQ(containerOffset(), 0);
    press(pages[0]->nextButton);
    // No frame runs between the two presses, so the second meets a slide already under way and
    // must be dropped, not queued.
    press(pages[0]->nextButton);
    EXPECT_FALSE(GameManager::Instance().canSlideWorlds) << "a slide is running";
    runSeconds(0.2f);
    EXPECT_LT(containerOffset(), 0);
    EXPECT_GT(containerOffset(), -pageStep());
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(containerOffset(), -pageStep()) << "one page, not two";
    EXPECT_TRUE(GameManager::Instance().canSlideWorlds);
    const RectTransform& container = *menu->ButtonsGUI->getComponent<RectTransform>();
    // Were one edge alone to move, the container would change its width instead of sliding.
    EXPECT_FLOAT_EQ(container.offsetMax().x, -pageStep()) << "both edges move";

    for (int page = 1; page < 3; ++page) {
        press(pages[page]->nextButton);
        // Half a second is enough for a slide to finish; a press made during it would be ignored
        // and the page count come out short.
        runSeconds(0.5f);
    }
    EXPECT_FLOAT_EQ(containerOffset(), -3 * pageStep()) << "the last page";
    for (int page = 3; page > 0; --page) {
        press(pages[page]->prevButton);
        runSeconds(0.5f);
    }
    EXPECT_FLOAT_EQ(containerOffset(), 0) << "back on the first page";
}
