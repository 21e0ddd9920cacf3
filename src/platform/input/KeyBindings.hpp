#pragma once

#include "platform/input/Key.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which keyboard keys (by the names the system gives them: "Space", "Z", "Left", "Keypad Enter")
/// and pad buttons give each of the engine's keys. Each key has up to `KEYS_PER_ACTION` keyboard
/// keys and up to as many pad buttons. Within one group — the play keys (left, right, down, space,
/// z, escape), the menus' keys (return, back) and up — a keyboard key or a button gives one key only:
/// binding it to another key of its group takes it from the first, which gets what the second had
/// in that place (a swap). Full screen (F11) and the frame-rate key (F3) are fixed and never bound.
class KeyBindings {
public:
    static constexpr std::size_t KEYS_PER_ACTION = 2;

    struct Binding {
        std::vector<std::string> keys;
        std::vector<PadButton> buttons;
    };

    /// What a binding took from another key of its group, for the screen to show.
    struct Swap {
        Key from = Key::Count; ///< the key that had the input
        std::string gave;      ///< what it has in its place now (empty: nothing)
    };

    /// The bindings the game ships with: arrows, Space, Z, Escape, Return and Keypad Enter; the pad's
    /// d-pad, south (space), west and east (z), start (escape) and east again (back).
    KeyBindings();

    const Binding& of(Key key) const { return m_bindings[index(key)]; }
    /// Binds keyboard key `name` to place `slot` (0 or 1) of `key`, swapping as described above. A
    /// fixed key, an empty name or a slot out of range changes nothing and returns nothing.
    std::optional<Swap> bindKey(Key key, std::size_t slot, const std::string& name);
    /// Binds pad button `button` as the only button of `key`, swapping within the group.
    std::optional<Swap> bindButton(Key key, PadButton button);
    /// Replaces a key's whole binding (a saved one), dropping fixed keys and inputs its group's other
    /// keys already have.
    void set(Key key, Binding binding);

    /// The keys that keyboard key `name` gives, one per group at most.
    std::vector<Key> keysOf(std::string_view name) const;
    std::vector<Key> keysOf(PadButton button) const;

    /// F11 and F3 (full screen and the frame-rate overlay) give their own keys, whatever is bound.
    static std::optional<Key> fixedKey(std::string_view name);
    static bool isFixed(std::string_view name) { return fixedKey(name).has_value(); }
    /// A button's name in the saved form ("South", "DPadLeft") and back.
    static const char* buttonName(PadButton button);
    static std::optional<PadButton> buttonFromName(std::string_view name);

private:
    static constexpr std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static int groupOf(Key key);
    /// The other key of `key`'s group that has keyboard key `name` (or button), if any.
    std::optional<Key> holderOf(Key key, std::string_view name) const;
    std::optional<Key> holderOf(Key key, PadButton button) const;

    std::array<Binding, static_cast<std::size_t>(Key::Count)> m_bindings;
};
