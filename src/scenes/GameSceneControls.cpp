#include "scenes/GameSceneControls.hpp"

#include "player/ABButtonsController.hpp"
#include "player/AB_ButtonClick.hpp"
#include "player/DPadTouchController.hpp"
#include "scenes/GameSceneWidgets.hpp"
#include "screens/OnScreenControlsView.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"

namespace {
using W = GameSceneWidgets;

// The pad keeps the picture's pixel size as its own units (its squat line is measured in them) and
// is scaled down to fit beside the level.
constexpr Vec2 DPAD_SIZE{224, 256};
// The 224 x 256 pad takes up about 179 x 205 units on the screen.
constexpr float DPAD_SCALE = 0.8f;
constexpr Vec2 BUTTON_SIZE{128, 128};
constexpr float BUTTON_SCALE = 0.85f;

void scale(GameObject& object, float factor) {
    object.transform().setLocalScale({factor, factor, 1});
}

void buildPad(GameObject& controls) {
    // The resting sprite is both the first picture shown and the pad's `normalSprite`, so the two
    // must stay the same.
    UIImage& image = W::image("DPad", controls, "ui_dpad_rest", {{0, 0}, {134, 130}, DPAD_SIZE});
    scale(image.gameObject(), DPAD_SCALE);
    auto& pad = image.gameObject().addComponent<DPadTouchController>();
    pad.normalSprite = SpriteAtlas::find("ui_dpad_rest");
    pad.leftArrow = SpriteAtlas::find("ui_dpad_left");
    pad.rightArrow = SpriteAtlas::find("ui_dpad_right");
    pad.downArrow = SpriteAtlas::find("ui_dpad_down");
}

GameObject& button(const char* name, GameObject& pair, bool isA, Vec2 position) {
    UIImage& image =
        W::image(name, pair, isA ? "ui_button_a" : "ui_button_b", {{0.5f, 0.5f}, position, BUTTON_SIZE});
    scale(image.gameObject(), BUTTON_SCALE);
    auto& click = image.gameObject().addComponent<AB_ButtonClick>();
    click.AButton = isA;
    // The parent carries the ABButtonsController, which gives both buttons one shared place to
    // report to.
    click.AB_ButtonMain = &pair;
    return image.gameObject();
}

void buildButtons(GameObject& controls) {
    // B jumps, so it sits outermost and a little higher, where the right thumb rests.
    RectTransform& pair = W::element("ABButtons", controls, {{1, 0}, {-160, 118}, {280, 200}});
    auto& buttons = pair.gameObject().addComponent<ABButtonsController>();
    buttons.A_Button = &button("AButton", pair.gameObject(), true, {-62, -26});
    buttons.B_Button = &button("BButton", pair.gameObject(), false, {68, 30});
    // In both lists the resting sprite is entry 0 and the pressed one entry 1.
    buttons.A_Sprites = {SpriteAtlas::find("ui_button_a"), SpriteAtlas::find("ui_button_a_pressed")};
    buttons.B_Sprites = {SpriteAtlas::find("ui_button_b"), SpriteAtlas::find("ui_button_b_pressed")};
}
} // namespace

GameObject& GameSceneControls::build(GameObject& hud) {
    GameObject& controls = W::filling("ControlsGUI", hud).gameObject();
    buildPad(controls);
    buildButtons(controls);
    controls.addComponent<OnScreenControlsView>();
    return controls;
}
