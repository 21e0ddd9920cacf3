#include "screens/ScreensFixture.hpp"
#include "screens/ScriptedInput.hpp"

#include "audio/SoundVolumes.hpp"
#include "config/SavedProgress.hpp"
#include "screens/OptionsGUIController.hpp"
#include "screens/ToastController.hpp"
#include "templates/ScreenTemplates.hpp"

#include "platform/device/HeadlessDevice.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UISlider.hpp"

class OptionsScreenTest : public ScreensFixture {
protected:
    OptionsScreenTest() {
        auto device = std::make_unique<HeadlessDevice>();
        // The raw pointer is taken before the unique_ptr moves into the services, which own the
        // device from then on. It stays valid only while nobody replaces that device. The local
        // variable hides the member of the same name, hence `this->`.
        this->device = device.get();
        engine.services().device = std::move(device);
        defineScreenTemplates();
        buildUI();
        options = menus->OptionsGUI->getComponent<OptionsGUIController>();
        makeHero();
        music = &makeMusic();
        engine.runFrames(1);
        music->PlayMainMusic();
        GameManager::Instance().gameStarted = true;
    }
    // The volumes are set through SoundVolumes and not through an object of the fixture, so they
    // would outlast the test. Without this, a test that ends at 0.5 or 0.7 would leave the next
    // one quieter.
    ~OptionsScreenTest() override {
        SoundVolumes::setMusic(1);
        SoundVolumes::setEffects(1);
    }
    void openOptions() {
        // The order matters: ShowOptionsGUI does nothing while the game is being played.
        menus->PauseGame();
        menus->ShowOptionsGUI();
        engine.runFrames(1);
    }
    void click(const char* button) {
        Transform* found = menus->OptionsGUI->transform().find("Panel")->find(button);
        // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
        // as failed and runs on.
        ASSERT_NE(found, nullptr) << button;
        found->gameObject().getComponent<UIButton>()->click();
    }
    // Gives the heard volume of the first one-shot sound in the list. With none playing it returns
    // -1, which no real volume equals, so a missing effect cannot pass for one played at volume 0.
    float effectVolume() {
        for (const PlayingSound& sound : engine.services().audio->playing())
            if (sound.oneShot) return sound.heardVolume;
        return -1;
    }

    HeadlessDevice* device = nullptr;
    OptionsGUIController* options = nullptr;
    GameMusicManager* music = nullptr;
};

TEST_F(OptionsScreenTest, VolumesAreSavedAndHeardAtOnceWhileTheMusicWaitsForTheResume) {
    openOptions();
    // The slider runs from 0 to 1 while the store holds whole percents: 1 - 0.5 = 0.5 is saved as
    // 50.
    options->MusicSlider->nudge(-0.5f);
    EXPECT_EQ(prefs().getInt("MUSIC_VOLUME", -1), 50);
    EXPECT_EQ(textOf(options->MusicValue), "50%");
    EXPECT_EQ(musicVolume(), 0) << "the pause keeps the music muted";

    // Each press takes off ten percent: 100, 90, 80, 70.
    for (int step = 0; step < 3; ++step)
        click("EffectsDown");
    EXPECT_EQ(prefs().getInt("EFFECTS_VOLUME", -1), 70);
    EXPECT_EQ(textOf(options->EffectsValue), "70%");
    EXPECT_FLOAT_EQ(options->EffectsSlider->value(), 0.7f);
    // Played while the game is still paused: the pause mutes the music but not the effects.
    music->PlayCoinSound();
    EXPECT_FLOAT_EQ(effectVolume(), 0.7f);

    menus->ResumeGame();
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    // The second round makes sure that muting for a pause does not replace the chosen volume: 0.5
    // has to come back, not 0 or 1.
    menus->PauseGame();
    menus->ResumeGame();
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f) << "a later pause comes back to the chosen volume";
}

TEST_F(OptionsScreenTest, SwitchesAreSavedAndApplyFullScreenAndTheOnScreenControlsAtOnce) {
    openOptions();
    EXPECT_EQ(textOf(options->FullScreenValue), "Off");

    options->ToggleFullScreen();
    EXPECT_TRUE(device->fullScreen());
    EXPECT_EQ(prefs().getInt("FULL_SCREEN", -1), 1);
    EXPECT_EQ(textOf(options->FullScreenValue), "On");
    options->ToggleFullScreen();
    EXPECT_FALSE(device->fullScreen());
    EXPECT_EQ(prefs().getInt("FULL_SCREEN", -1), 0);
    // Switched by the window's own key, the switch follows the window, and the next press undoes it.
    device->setFullScreen(true);
    menus->OptionsGUI->setActive(false);
    menus->OptionsGUI->setActive(true);
    EXPECT_EQ(textOf(options->FullScreenValue), "On");
    options->ToggleFullScreen();
    EXPECT_FALSE(device->fullScreen());

    EXPECT_EQ(textOf(options->ControlsValue), "Automatic");
    options->ToggleOnScreenControls();
    EXPECT_EQ(prefs().getInt("ON_SCREEN_CONTROLS", -1), 2);
    EXPECT_EQ(textOf(options->ControlsValue), "Always");
    options->ToggleOnScreenControls();
    EXPECT_EQ(prefs().getInt("ON_SCREEN_CONTROLS", -1), 0);
    EXPECT_EQ(textOf(options->ControlsValue), "Never");
    menus->ResumeGame();
    EXPECT_TRUE(shown(menus->MainGUI));
    EXPECT_FALSE(shown(menus->ControlsGUI));

    openOptions();
    options->ToggleOnScreenControls();
    EXPECT_EQ(prefs().getInt("ON_SCREEN_CONTROLS", -1), 1);
    EXPECT_EQ(textOf(options->ControlsValue), "Automatic");
    menus->ResumeGame();
    EXPECT_TRUE(shown(menus->ControlsGUI));
}

TEST_F(OptionsScreenTest, ProgressIsErasedOnlyAfterYesAndTheSettingsAndNoticesStay) {
    // None of these values is 0, so a reset that reached one of them would be noticed.
    const std::pair<const char*, int> kept[] = {
        {"SOUND_ENABLED", 1}, {"COOKIES_DISPLAYED", 1}, {"RATE_WAS_DONE", 1}, {"MUSIC_VOLUME", 40}};
    for (auto [key, value] : kept)
        prefs().setInt(key, value);
    // The game has 80 levels, so UNLOCKED_LEVELS81 lies one past the last. The reset has to reach
    // that key as well and not stop at level 80.
    for (auto [key, value] : {std::pair{"COINS", 500},
                              {"STARS3", 2},
                              {"POINTS3", 600},
                              {"UNLOCKED_LEVELS4", 1},
                              {"UNLOCKED_LEVELS81", 1},
                              {"MAX_UNLOCKED_LVL", 4}})
        prefs().setInt(key, value);
    prefs().setString("PLAYER_STATE", "3;3");
    menus->UpdateCoinsText(500, true);
    openOptions();

    // ResetProgress works only while the question is open: AskResetProgress allows it and
    // CancelResetProgress takes that back. Both refusals are tried before the real reset.
    options->ResetProgress();
    EXPECT_EQ(prefs().getInt("COINS"), 500) << "no question asked, nothing erased";
    options->AskResetProgress();
    EXPECT_TRUE(shown(options->ConfirmGUI));
    options->CancelResetProgress();
    options->ResetProgress();
    EXPECT_EQ(prefs().getInt("COINS"), 500) << "the question was answered No";

    options->AskResetProgress();
    options->ResetProgress();
    EXPECT_FALSE(shown(options->ConfirmGUI));
    // The reset writes 0 instead of removing the keys; a removed key would read as the default,
    // -1.
    for (const char* key :
         {"COINS", "STARS3", "POINTS3", "UNLOCKED_LEVELS4", "UNLOCKED_LEVELS81", "MAX_UNLOCKED_LVL"})
        EXPECT_EQ(prefs().getInt(key, -1), 0) << key;
    EXPECT_EQ(prefs().getString("PLAYER_STATE", "-"), "");
    for (auto [key, value] : kept)
        EXPECT_EQ(prefs().getInt(key), value) << key;
    EXPECT_FALSE(SavedProgress(&prefs()).isLevelPlayable(4, false));
    EXPECT_EQ(GameManager::Instance().coins, 0);
    EXPECT_EQ(textOf(menus->CoinsText), "Coins:\n0");
    auto toasts = menus->GUIS->getComponentsInChildren<ToastController>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(textOf(toasts[0]->text), "Progress erased");
}

TEST_F(OptionsScreenTest, OptionsOpenOnlyFromThePauseScreenAndTheBackKeyStepsBackToIt) {
    ScriptedInput screen;
    engine.setFrontEnd(&screen);
    menus->ShowOptionsGUI();
    EXPECT_FALSE(shown(menus->OptionsGUI)) << "not during play";

    openOptions();
    EXPECT_FALSE(shown(menus->PauseGUI));
    EXPECT_TRUE(shown(menus->OptionsGUI));
    options->AskResetProgress();
    engine.runFrames(1);
    // One press closes one layer, so three are needed to get from the question back to play:
    // question, options, pause screen.
    auto back = [&] {
        screen.pressBackKey();
        engine.runFrames(1);
    };
    back();
    EXPECT_FALSE(shown(options->ConfirmGUI)) << "the question closes first";
    EXPECT_TRUE(shown(menus->OptionsGUI));
    // A frame without a key separates two presses, so the next one counts as a new press.
    engine.runFrames(1);
    back();
    EXPECT_FALSE(shown(menus->OptionsGUI));
    EXPECT_TRUE(shown(menus->PauseGUI));
    EXPECT_EQ(Time::timeScale(), 0) << "still paused";
    engine.runFrames(1);
    back();
    EXPECT_FALSE(shown(menus->PauseGUI));
    EXPECT_EQ(Time::timeScale(), 1);
    engine.runFrames(1);
    EXPECT_FALSE(shown(menus->PauseGUI)) << "the key that resumed does not pause again";
    // The engine belongs to the fixture and outlives the local `screen`, so its pointer is cleared
    // before `screen` is destroyed.
    engine.setFrontEnd(nullptr);
}
