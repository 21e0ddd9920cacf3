#pragma once

#include "platform/input/KeyBindings.hpp"

#include <optional>
#include <string>
#include <vector>

class Preferences;

/// The player's keyboard keys and pad button for each action, kept in the preference store with the
/// settings and handed to the engine's input as soon as they change. Per action A (LEFT, RIGHT,
/// SQUAT, JUMP, RUN, PAUSE, CONFIRM, BACK) the keys KEYS_A_1 and KEYS_A_2 hold keyboard key names
/// (empty: none) and BUTTONS_A the pad buttons' names, separated by spaces. An action with no
/// KEYS_A_1 stored keeps its default binding.
class ControlBindings {
public:
    /// One rebindable action: the engine's key, its English name, its part of the preference keys.
    struct Action {
        Key key;
        const std::string& name;
        const char* prefsName;
    };
    static const std::vector<Action>& actions();

    /// Uses the running engine's preference store.
    ControlBindings();
    explicit ControlBindings(Preferences* store) : m_store(store) {}

    /// The saved bindings over the defaults.
    KeyBindings saved();
    /// Binds keyboard key `name` to place `slot` of `key`, saves and applies; what was swapped.
    std::optional<KeyBindings::Swap> bindKey(Key key, std::size_t slot, const std::string& name);
    /// Makes `button` the pad button of `key`, saves and applies; what was swapped.
    std::optional<KeyBindings::Swap> bindButton(Key key, PadButton button);
    /// Saves and applies the bindings the game ships with.
    void restoreDefaults();
    /// Hands the saved bindings to the engine's input (start-up).
    void applySaved();

    /// Names of the preference keys of `action`.
    static std::string keysKey(const Action& action, std::size_t slot);
    static std::string buttonsKey(const Action& action);

private:
    void save(const KeyBindings& bindings);
    static void apply(const KeyBindings& bindings);

    Preferences* m_store;
};
