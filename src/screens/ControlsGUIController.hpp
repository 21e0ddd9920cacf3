#pragma once

#include "platform/core/Behaviour.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class GameObject;

/// The controls screen: each action with its two keyboard keys and its pad button. Pressing one of
/// them waits for the next key (or pad button) pressed and binds it there; a key another action had
/// is swapped and the hint says with which. "Defaults" restores the bindings the game ships with.
/// Every change is saved and applies at once. The screen comes from the options and goes back there.
class ControlsGUIController : public Behaviour {
public:
    /// Places of a row: the two keyboard keys, then the pad button.
    static constexpr std::size_t PAD_SLOT = 2;
    static constexpr std::size_t SLOTS = 3;

    ControlsGUIController();

    /// Captions of each action's places, in the order of `ControlBindings::actions`.
    std::vector<std::array<GameObject*, SLOTS>> Slots;
    /// The line under the rows: what to press, what was swapped, or the fixed keys.
    GameObject* Hint = nullptr;
    /// The screen shown again when the controls close.
    GameObject* returnScreen = nullptr;

    void onEnable() override;
    void onDisable() override;
    /// Binds what the player pressed while a place waited for it.
    void update() override;

    /// Makes place `slot` of action `action` wait for a key or pad button.
    void Choose(std::size_t action, std::size_t slot);
    void Defaults();
    void CloseControls();

    /// What a place shows for a keyboard key or pad button: the catalog's word where it has one.
    static std::string keyText(const std::string& name);

private:
    struct Waiting {
        std::size_t action;
        std::size_t slot;
    };
    void bindCaught();
    void showBindings();
    void showHint(const std::string& text);

    std::optional<Waiting> m_waiting;
};
