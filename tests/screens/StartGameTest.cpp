#include "screens/MenuFixture.hpp"

#include "screens/DialogGUIController.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteAtlas.hpp"

namespace {
using MenuStart = MenuFixture;

/// Counts the "Init" messages its object gets.
class InitCounter : public Behaviour {
public:
    // Registers the handler under the message name, so a message sent by name reaches this object
    // just as it reaches the real receivers.
    InitCounter() {
        callable("Init", [this] { ++inits; });
    }
    int inits = 0;
};
} // namespace

TEST_F(MenuStart, TheFirstStartShowsTheTitleLaterOnesTheLevelSelection) {
    Time::setTimeScale(0);
    openMenu();
    EXPECT_EQ(Time::timeScale(), 1) << "a frozen level left the time scale at 0";
    EXPECT_EQ(device().targetFrameRate(), 60);
    EXPECT_TRUE(shown(menu->MenuGUI));
    EXPECT_FALSE(shown(menu->LevelSelectGUI));
    EXPECT_FALSE(shown(menu->LoadingGUI));
    EXPECT_EQ(GameManager::Instance().loadingGUIMenu, menu->LoadingGUI);
    EXPECT_EQ(playingClips(), (std::vector<std::string>{"menu_music.ogg"}));
    press(&menu->MenuGUI->transform().find("PlayButton")->gameObject());
    EXPECT_EQ(playingClips(), (std::vector<std::string>{"menu_music.ogg", "button_click.ogg"}))
        << "menu buttons click";
    EXPECT_TRUE(shown(menu->LevelSelectGUI));
    EXPECT_TRUE(shown(menu->BackToMainScreen));
    press(menu->BackToMainScreen);
    EXPECT_FALSE(shown(menu->LevelSelectGUI));

    openMenu();
    EXPECT_TRUE(shown(menu->MenuGUI));
    EXPECT_TRUE(shown(menu->LevelSelectGUI)) << "returning from a level";
}

TEST_F(MenuStart, OpensOnTheWorldOfTheHighestUnlockedLevel) {
    // Pairs of highest unlocked level and expected page, counted from 0 with twenty levels to a
    // page. The values sit on the edges: 20 is the last level of page 0, 21 the first of page 1,
    // and 80 gives (80 - 1) / 20 = 3. A stored 0 opens page 0 as well.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {80, 3}};
    for (auto [maxUnlocked, page] : cases) {
        SCOPED_TRACE(maxUnlocked);
        prefs().setInt(StaticStrings::PrefsMaxUnlockedLvl, maxUnlocked);
        openMenu();
        // The container moves in the negative direction to bring later pages into view, so page 2
        // expects minus two page steps.
        EXPECT_FLOAT_EQ(containerOffset(), -pageStep() * static_cast<float>(page));
    }
}

TEST_F(MenuStart, TheCookiesNoticeShowsOnceAndIsMarkedAtOnce) {
    openMenu();
    EXPECT_TRUE(shown(menu->CookiesGUI));
    EXPECT_EQ(prefs().getInt(StaticStrings::PrefsCookiesDialogDisplayed), 1) << "marked before it is closed";
    // Nothing closed the notice in between, so it is the stored mark that keeps it away this time.
    openMenu();
    EXPECT_FALSE(shown(menu->CookiesGUI));
}

TEST_F(MenuStart, TheSoundSwitchIsStoredAndSetsTheVolumeAlsoAtTheNextStart) {
    openMenu();
    EXPECT_EQ(audio().globalVolume(), 1);
    EXPECT_EQ(spriteOf(menu->SoundButton), SpriteAtlas::find("ui_icon_sound_on"));
    press(menu->SoundButton);
    // Mind the sense of the stored value: 1 goes with volume 0 and the "off" icon, 0 with volume 1
    // and the "on" icon.
    EXPECT_EQ(prefs().getInt(StaticStrings::PrefsPlayerSoundEnabled), 1);
    EXPECT_EQ(audio().globalVolume(), 0);
    EXPECT_EQ(spriteOf(menu->SoundButton), SpriteAtlas::find("ui_icon_sound_off"));

    // Turned up by hand, so that the 0 expected below must come from the stored setting and not
    // from the volume left by the press.
    audio().setGlobalVolume(1);
    openMenu();
    EXPECT_EQ(audio().globalVolume(), 0) << "a switched-off sound stays off";
    EXPECT_EQ(spriteOf(menu->SoundButton), SpriteAtlas::find("ui_icon_sound_off"));
    press(menu->SoundButton);
    EXPECT_EQ(prefs().getInt(StaticStrings::PrefsPlayerSoundEnabled), 0);
    EXPECT_EQ(audio().globalVolume(), 1);
    EXPECT_EQ(spriteOf(menu->SoundButton), SpriteAtlas::find("ui_icon_sound_on"));
}

TEST_F(MenuStart, TheRateButtonOpensTheGamesStorePage) {
    openMenu();
    press(&menu->MenuGUI->transform().find("RateButton")->gameObject());
    // Comparing the whole list also proves that one press opens one page and no more.
    EXPECT_EQ(device().opened(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.hopland.game"}));
}

TEST_F(MenuStart, OneDialogHolderLivesThroughEveryMenuLoadAndStartsTheHouseAdsOnce) {
    openMenu();
    DialogGUIController* holder = DialogGUIController::instance;
    ASSERT_NE(holder, nullptr);
    // Added after the first opening, so it misses whatever that one sent and counts only messages
    // caused by the later loads.
    auto& counter = holder->Other->addComponent<InitCounter>();
    for (int load = 0; load < 3; ++load) {
        openMenu();
        // One frame after each load lets work that waits for the next frame happen before the
        // holders are counted.
        engine.runFrames(1);
    }
    EXPECT_EQ(DialogGUIController::instance, holder);
    EXPECT_EQ(menu->DialogGUI, &holder->gameObject()) << "the menu switches on the holder that lives on";
    EXPECT_EQ(counter.inits, 0) << "the later holders went without starting anything";
    int holders = 0;
    // Both scenes are searched: the surviving holder sits in the persistent one, while a duplicate
    // from a menu load could be left in the active one.
    for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().persistentScene()})
        for (const auto& object : scene->objects())
            holders += object->getComponent<DialogGUIController>() ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(&holder->gameObject().scene(), &engine.scenes().persistentScene());
}

TEST_F(MenuStart, TwinklesAppearWithinASecondAndPlaySlowly) {
    openMenu();
    std::vector<Animator*> twinkles;
    for (Animator* animator : menu->MenuGUI->getComponentsInChildren<Animator>())
        twinkles.push_back(animator);
    // Without this check an empty list would let both loops below pass without testing anything.
    ASSERT_FALSE(twinkles.empty());
    for (Animator* animator : twinkles)
        EXPECT_FALSE(animator->gameObject().getComponent<UIImage>()->enabled()) << "hidden until it starts";
    // Slightly more than a second, so that a twinkle starting right at the limit has begun too.
    runSeconds(1.05f);
    for (Animator* animator : twinkles) {
        EXPECT_TRUE(animator->gameObject().getComponent<UIImage>()->enabled());
        EXPECT_EQ(animator->currentState(), "Menu_Effect");
        EXPECT_GE(animator->speed(), 0.1f);
        EXPECT_LE(animator->speed(), 0.3f);
    }
}
