/*
 * Presses the on-screen pad and buttons at canvas points and checks the sprites and flags that
 * result. The fixture feeds scripted pointer input to the engine and runs to play with a hero
 * before a test starts; at() turns a spot on an element into a canvas point, and tap() presses it
 * for one frame.
 */
#include "screens/ScreensFixture.hpp"
#include "screens/ScriptedInput.hpp"

#include "player/ABButtonsController.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"

/// The on-screen controls as laid out in the HUD, pressed through the UI's pointer routing.
class OnScreenControls : public ScreensFixture {
protected:
    OnScreenControls() {
        engine.setFrontEnd(&input);
        buildUI();
        makeHero();
        runUntilPlay();
        pad = menus->ControlsGUI->transform().find("DPad")->gameObject().getComponent<UIImage>();
    }
    // The input member is destroyed before the inherited engine, which must not keep a pointer to
    // it.
    ~OnScreenControls() override { engine.setFrontEnd(nullptr); }

    /// A point of an element given in its own units from its centre (y up), in canvas units (y down).
    static Vec2 at(const GameObject& element, Vec2 fromCentre) {
        const RectTransform* rect = element.getComponent<RectTransform>();
        Rect onCanvas = rect->canvasRect();
        // For an element 200 units wide drawn 100 wide, scale is 0.5, and {0, -100} lands 50 below
        // the centre, as canvas y grows downwards.
        float scale = onCanvas.width / rect->size().x;
        return onCanvas.center() + Vec2{fromCentre.x * scale, -fromCentre.y * scale};
    }
    // Presses without releasing; letting pointer 1 go is left to the test.
    void tap(Vec2 point) {
        input.press(1, point);
        engine.runFrames(1);
    }

    ScriptedInput input;
    UIImage* pad = nullptr;
};

TEST_F(OnScreenControls, ThePadKeepsThePicturesUnitsSoItsLowerPartSquats) {
    tap(at(pad->gameObject(), {0, -100}));
    EXPECT_EQ(pad->sprite(), SpriteAtlas::find("ui_dpad_down"));
    input.release(1, {0, 0});
    engine.runFrames(1);
    tap(at(pad->gameObject(), {-60, 0}));
    EXPECT_EQ(pad->sprite(), SpriteAtlas::find("ui_dpad_left"));
    input.release(1, {0, 0});
    engine.runFrames(1);
    EXPECT_EQ(pad->sprite(), SpriteAtlas::find("ui_dpad_rest"));
}

TEST_F(OnScreenControls, TheButtonsShowTheirPressedLooksAndTheControlsTheirAlpha) {
    auto* buttons =
        menus->ControlsGUI->transform().find("ABButtons")->gameObject().getComponent<ABButtonsController>();
    ASSERT_TRUE(buttons);
    tap(at(*buttons->B_Button, {0, 0}));
    EXPECT_TRUE(buttons->B_Clicked);
    EXPECT_EQ(buttons->B_Image->sprite(), SpriteAtlas::find("ui_button_b_pressed"));
    tap(at(*buttons->A_Button, {0, 0}));
    EXPECT_TRUE(buttons->A_Clicked);
    EXPECT_EQ(buttons->A_Image->sprite(), SpriteAtlas::find("ui_button_a_pressed"));
    // Checked after the presses: swapping to a pressed sprite must leave the half alpha alone.
    for (UIImage* image : {pad, buttons->A_Image, buttons->B_Image})
        EXPECT_FLOAT_EQ(image->color().a, 0.5f);
}
