/*
 * Checks how the game is frozen and resumed through the menus: the time scale, the music, the
 * GUIActive flag and the switch between the HUD and the other screens have to change together. The
 * fixture builds the UI, a hero and the music, and starts the main music so that there is
 * something to mute. The tests then call the menus directly, send a system pause or press the back
 * key; the last two open the pause screen only once play has begun.
 */
#include "screens/ScreensFixture.hpp"
#include "screens/ScriptedInput.hpp"

#include "platform/device/HeadlessDevice.hpp"

class PauseAndTimeScale : public ScreensFixture {
protected:
    PauseAndTimeScale() {
        buildUI();
        hero = &makeHero();
        music = &makeMusic();
        engine.runFrames(1);
        music->PlayMainMusic();
    }
    // Compared with exactly 0, so music that is merely turned down does not count as muted.
    bool musicMuted() { return musicVolume() == 0; }

    PlayerController* hero = nullptr;
    GameMusicManager* music = nullptr;
};

TEST_F(PauseAndTimeScale, PauseFreezesMutesAndSwapsTheHudForThePauseScreen) {
    // Puts the HUD on screen first; otherwise the check that the pause hides it could pass without
    // the pause doing anything.
    menus->ShowControlsGUI();
    menus->PauseGame();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(musicMuted());
    EXPECT_TRUE(menus->GUIActive);
    EXPECT_FALSE(shown(menus->MainGUI));
    EXPECT_TRUE(shown(menus->PauseGUI));

    menus->ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(musicMuted());
    EXPECT_FALSE(menus->GUIActive);
    EXPECT_TRUE(shown(menus->MainGUI));
    EXPECT_FALSE(shown(menus->PauseGUI));
}

TEST_F(PauseAndTimeScale, PauseAfterTheHeroFinishedTheLevelChangesNothing) {
    menus->ShowControlsGUI();
    hero->levelFinished = true;
    menus->PauseGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(musicMuted());
    EXPECT_FALSE(menus->GUIActive);
    EXPECT_TRUE(shown(menus->MainGUI));
    EXPECT_FALSE(shown(menus->PauseGUI));
}

TEST_F(PauseAndTimeScale, ASystemPauseOpensThePauseScreenOnlyDuringPlay) {
    // The conditions for a system pause are met one after another: first the game has not started,
    // then it has but the timeout screen holds GUIActive, then the event is a resume. Only the
    // last call meets them all.
    engine.sendApplicationPause(true);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "before the banner ended";

    GameManager::Instance().gameStarted = true;
    menus->TimeoutShow();
    engine.sendApplicationPause(true);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "while a freezing screen is open";

    // The timeout screen is taken down by hand, object and flag separately, without ResumeGame.
    // The time scale is not put back here, so what lets the next system pause through is the
    // cleared flag and not running time.
    menus->TimeoutGUI->setActive(false);
    menus->GUIActive = false;
    engine.sendApplicationPause(false);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "resuming opens nothing";
    engine.sendApplicationPause(true);
    EXPECT_TRUE(shown(menus->PauseGUI));
}

TEST_F(PauseAndTimeScale, TimeoutAndGameOverShareOneScreenWithTheirTitles) {
    struct Case {
        void (GameMenusController::*show)();
        const char* title;
    };
    // Called through a local: GCC 12's vptr check reads a member used as `(member->*fn)()` through a
    // temporary that it sets only when `fn` is virtual.
    GameMenusController& screens = *menus;
    for (Case c : {Case{&GameMenusController::TimeoutShow, "TIMEOUT"},
                   Case{&GameMenusController::GameOverShow, "YOU DIED !"}}) {
        // The first case leaves the HUD hidden and the time scale at 0. Both are put back, or the
        // second case would pass on what the first one left behind.
        menus->ShowControlsGUI();
        Time::setTimeScale(1);
        (screens.*c.show)();
        EXPECT_EQ(textOf(menus->TimeoutText), c.title);
        EXPECT_TRUE(shown(menus->TimeoutGUI));
        EXPECT_FALSE(shown(menus->MainGUI));
        EXPECT_TRUE(menus->GUIActive);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(musicMuted());
    }
}

TEST_F(PauseAndTimeScale, TheStoreFreezesWithoutItsScreenAndResumeClosesIt) {
    menus->ShowControlsGUI();
    // The store uses the same freeze as the pause, with time at 0, GUIActive set and the HUD
    // hidden, and the same ResumeGame call undoes it.
    menus->ShowStoreGUI();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(menus->GUIActive);
    EXPECT_FALSE(shown(menus->MainGUI));
    menus->ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(shown(menus->MainGUI));
}

TEST_F(PauseAndTimeScale, StartGameRunsTheGameShowsTheHudAndStartsTheTimer) {
    // Set to 0 first, so the 1 below can only come from StartGame.
    Time::setTimeScale(0);
    menus->StartGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(shown(menus->MainGUI));
    // The level timer is an invoke on the hero that is looked up by name, so this string has to
    // match the one the hero uses.
    EXPECT_TRUE(hero->isInvoking("CountDown"));
}

TEST_F(PauseAndTimeScale, TheBackKeyPausesDuringPlayAndResumesFromThePauseScreen) {
    ScriptedInput screen;
    engine.setFrontEnd(&screen);
    engine.services().device = std::make_unique<HeadlessDevice>();
    screen.pressBackKey();
    engine.runFrames(1);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "before the banner ended";

    runUntilPlay();
    screen.pressBackKey();
    engine.runFrames(1);
    EXPECT_TRUE(shown(menus->PauseGUI));
    EXPECT_EQ(Time::timeScale(), 0);
    // A frame without a key, so the second press is a new one and not a continuation of the first.
    engine.runFrames(1);
    screen.pressBackKey();
    engine.runFrames(1);
    EXPECT_FALSE(shown(menus->PauseGUI));
    EXPECT_EQ(Time::timeScale(), 1);
    engine.setFrontEnd(nullptr);
}
