#include "screens/MenuFixture.hpp"

#include "config/ControlBindings.hpp"
#include "screens/ControlsGUIController.hpp"
#include "screens/OptionsGUIController.hpp"

#include "platform/input/Input.hpp"

namespace {
/// Rows of the controls screen, in the order of `ControlBindings::actions`.
constexpr std::size_t JUMP = 3;
constexpr std::size_t RUN = 4;

class ControlsScreen : public MenuFixture {
protected:
    ControlsGUIController& openControls() {
        openMenu();
        menu->ShowOptionsGUI();
        engine.runFrames(1);
        menu->OptionsGUI->getComponent<OptionsGUIController>()->ShowControls();
        engine.runFrames(1);
        controls = GameObject::find("ControlsGUI")->getComponent<ControlsGUIController>();
        return *controls;
    }
    /// Presses the place, then the key (or button) as the front end hands it over.
    void bind(std::size_t action, std::size_t slot, Input::Captured pressed) {
        controls->Choose(action, slot);
        engine.runFrames(1);
        EXPECT_EQ(caption(action, slot), "...") << "the place waits for the key";
        engine.input().capture(std::move(pressed));
        engine.runFrames(1);
    }
    std::string caption(std::size_t action, std::size_t slot) {
        return textOf(controls->Slots[action][slot]);
    }

    ControlsGUIController* controls = nullptr;
};
} // namespace

TEST_F(ControlsScreen, PressingAPlaceThenAKeyBindsItSwapsItWithTheActionThatHadItAndDefaultsUndoIt) {
    openControls();
    EXPECT_EQ(caption(JUMP, 0), "Space");
    EXPECT_EQ(caption(RUN, 2), "X / B");

    bind(JUMP, 1, {"W", std::nullopt});
    EXPECT_EQ(caption(JUMP, 1), "W");
    EXPECT_EQ(engine.input().bindings().keysOf("W"), std::vector<Key>{Key::Space}) << "applied at once";
    EXPECT_EQ(prefs().getString("KEYS_JUMP_2"), "W") << "and saved";

    bind(RUN, 0, {"W", std::nullopt});
    EXPECT_EQ(caption(RUN, 0), "W");
    EXPECT_EQ(caption(JUMP, 1), "Z") << "jump took run's key in exchange";
    EXPECT_EQ(textOf(controls->Hint), "Swapped with Jump");

    bind(JUMP, ControlsGUIController::PAD_SLOT, {{}, PadButton::North});
    EXPECT_EQ(caption(JUMP, ControlsGUIController::PAD_SLOT), "Y");
    bind(JUMP, ControlsGUIController::PAD_SLOT, {"Q", std::nullopt});
    EXPECT_EQ(caption(JUMP, ControlsGUIController::PAD_SLOT), "Y") << "a keyboard key is no pad button";

    controls->Defaults();
    EXPECT_EQ(caption(JUMP, 1), "\u2014");
    EXPECT_EQ(caption(RUN, 0), "Z");
    EXPECT_EQ(engine.input().bindings().keysOf("W"), std::vector<Key>{});
    EXPECT_EQ(prefs().getString("KEYS_RUN_1"), "Z");
}
