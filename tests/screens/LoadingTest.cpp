/*
 * Checks the two loading displays: the panel in the level UI, which takes its picture from the
 * world of the current level, and a loader object that holds a scene load back for three seconds.
 * The panel test sets the level, builds the UI and compares sprites. The loader tests build their
 * object by hand, step the engine frame by frame and read the slider, the running load and the
 * fixture's list of loaded scenes.
 */
#include "screens/ScreensFixture.hpp"

#include "screens/LoadingCanvas.hpp"
#include "screens/Loadingcontroller.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LoadingCanvasWorld, EachWorldOfTwentyLevelsHasItsPicture) {
    struct Case {
        int level;
        int picture;
    };
    // Levels 20 and 21, and 40 and 41, lie on either side of a border. The expected values follow
    // (level - 1) / 20 rounded down: 19 / 20 gives 0, 20 / 20 gives 1, 79 / 20 gives 3.
    for (Case c : {Case{1, 0}, Case{20, 0}, Case{21, 1}, Case{40, 1}, Case{41, 2}, Case{80, 3}})
        EXPECT_EQ(LoadingCanvas::worldIndex(c.level), c.picture) << "level " << c.level;
}

using LoadingPanel = ScreensFixture;

TEST_F(LoadingPanel, ShowsTheCurrentWorldsPictureAndHandsItToTheStore) {
    // Level 21 is the first of the second world. Its index is 1, but the picture files count from
    // 1, hence loading_world2.png below.
    GameManager::Instance().CurrentLevel = 21;
    buildUI();
    LoadingCanvas* loading = menus->LoadingGUI->getComponent<LoadingCanvas>();
    ASSERT_TRUE(loading);
    ASSERT_EQ(loading->backgrounds.size(), 4u) << "80 levels make four worlds";
    const Sprite* world2 = SpriteAtlas::picture("backgrounds/loading_world2.png");
    EXPECT_EQ(loading->background->getComponent<UIImage>()->sprite(), world2);
    EXPECT_EQ(GameManager::Instance().menusBackSprite, world2);
    EXPECT_EQ(textOf(loading->text), "Loading...");
}

class BackgroundLoader : public ScreensFixture {
protected:
    Loadingcontroller& makeLoader() {
        Loadingcontroller* loader = nullptr;
        Templates::instantiate(
            [&](GameObject& root) {
                GameObject& screen = GameObject::create("LoadingScreen", &root);
                // Starts hidden, so a later check that it is active shows that the loader turned
                // it on.
                screen.setActive(false);
                RectTransform& bar = RectTransform::create("Slider", &root);
                auto& slider = bar.gameObject().addComponent<UIProgressBar>();
                slider.setFill(&RectTransform::create("Fill", &bar.gameObject()));
                loader = &root.addComponent<Loadingcontroller>();
                loader->LoadingScreenObjec = &screen;
                loader->slider = &slider;
                loader->Scene = "MenuScene";
            },
            "Loader", {0, 0, 0});
        return *loader;
    }
};

TEST_F(BackgroundLoader, ShowsItsScreenForThreeSecondsBeforeFollowingTheLoad) {
    Loadingcontroller& loader = makeLoader();
    engine.runFrames(1);
    EXPECT_TRUE(loader.LoadingScreenObjec->activeSelf());
    runSeconds(2.9f);
    EXPECT_FLOAT_EQ(loader.slider->value(), 0);
    EXPECT_THAT(loadedScenes, IsEmpty()) << "a scene that loads at once still waits";
    EXPECT_FLOAT_EQ(loader.async->progress(), 0.9f) << "loaded, activation held back";
}

TEST_F(BackgroundLoader, FillsTheBarAndSwitchesInTheFrameAfterTheThreeSeconds) {
    Loadingcontroller& loader = makeLoader();
    dontDestroyOnLoad(&loader.gameObject()); // to read the bar after the switch
    double switchedAt = 0;
    // Stops at the first frame with a loaded scene, so switchedAt is the time of that frame. The
    // limit of 240 frames, four seconds at 60 a second, makes a loader that never switches fail
    // instead of hang.
    for (int frame = 0; frame < 4 * 60 && loadedScenes.empty(); ++frame) {
        engine.runFrames(1);
        switchedAt = Time::time();
    }
    EXPECT_THAT(loadedScenes, ElementsAre("MenuScene"));
    EXPECT_GE(switchedAt, 3);
    // Leaves two frames of room: the switch must come before about 3.033 seconds.
    EXPECT_LT(switchedAt, 3 + 2.0 / 60);
    EXPECT_FLOAT_EQ(loader.slider->value(), 1);
    EXPECT_TRUE(loader.async->isDone());
}
