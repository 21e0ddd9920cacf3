#include "screens/OnScreenControlsView.hpp"

#include "config/GameOptions.hpp"
#include "screens/ScriptedInput.hpp"
#include "support/TestPaths.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UIImage.hpp"

#include <gtest/gtest.h>

namespace {

/// A pad button that counts the presses it gets.
class CountingPad : public Behaviour, public PointerHandler {
public:
    void onPointerDown(const PointerData&) override { ++presses; }
    int presses = 0;
};

/// A level's controls in the bottom-left corner: one image that takes presses, under the view.
struct ControlsWorld {
    ControlsWorld() {
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        engine.setFrontEnd(&input);
        RectTransform& rect = RectTransform::create("Pad", &canvas.gameObject());
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({200, 200});
        image = &rect.gameObject().addComponent<UIImage>();
        pad = &rect.gameObject().addComponent<CountingPad>();
        view = &canvas.gameObject().addComponent<OnScreenControlsView>();
        engine.runFrames(1);
    }
    void touch(int finger) {
        input.press(finger, {100, 604});
        input.release(finger, {100, 604});
        engine.runFrames(1);
    }
    void key(Key key) {
        input.tap(key);
        engine.runFrames(2);
    }

    testsupport::TempDir dir;
    Engine engine;
    ScriptedInput input;
    Canvas& canvas = GameObject::create("Controls").addComponent<Canvas>();
    UIImage* image = nullptr;
    CountingPad* pad = nullptr;
    OnScreenControlsView* view = nullptr;
};

} // namespace

TEST(OnScreenControlsView, AutomaticShowsThemAfterATouchThatActsAtOnceAndHidesThemAfterAKeyOrTheMouse) {
    ControlsWorld w;
    EXPECT_FALSE(w.view->drawn()) << "no touch yet: a desktop player sees the level's edges";
    EXPECT_FALSE(w.image->enabled());

    w.touch(1);
    EXPECT_TRUE(w.view->drawn());
    EXPECT_TRUE(w.image->enabled());
    EXPECT_EQ(w.pad->presses, 1) << "the touch on the hidden pad acted at once";

    for (Key key : {Key::Right, Key::Space, Key::Back}) {
        w.key(key);
        EXPECT_FALSE(w.view->drawn()) << static_cast<int>(key);
        w.touch(2);
        EXPECT_TRUE(w.view->drawn());
    }
    w.touch(0);
    EXPECT_FALSE(w.view->drawn()) << "the mouse is no touch";
    EXPECT_EQ(w.pad->presses, 5) << "hidden or not, every press reached the pad";
}

TEST(OnScreenControlsView, AlwaysShowsThemWhateverThePlayerPresses) {
    ControlsWorld w;
    GameOptions().setOnScreenControls(OnScreenControls::Always);
    w.key(Key::Left);
    EXPECT_TRUE(w.view->drawn());
    EXPECT_TRUE(w.image->enabled());
}
