#include "platform/input/KeyBindings.hpp"

#include <algorithm>

namespace {
constexpr int NO_GROUP = -1;

struct ButtonName {
    PadButton button;
    const char* name;
};
constexpr ButtonName BUTTON_NAMES[] = {
    {PadButton::DPadLeft, "DPadLeft"}, {PadButton::DPadRight, "DPadRight"}, {PadButton::DPadUp, "DPadUp"},
    {PadButton::DPadDown, "DPadDown"}, {PadButton::South, "South"},         {PadButton::East, "East"},
    {PadButton::West, "West"},         {PadButton::North, "North"},         {PadButton::Start, "Start"}};
} // namespace

KeyBindings::KeyBindings() {
    using B = PadButton;
    m_bindings[index(Key::Left)] = {{"Left"}, {B::DPadLeft}};
    m_bindings[index(Key::Right)] = {{"Right"}, {B::DPadRight}};
    m_bindings[index(Key::Up)] = {{"Up"}, {B::DPadUp}};
    m_bindings[index(Key::Down)] = {{"Down"}, {B::DPadDown}};
    m_bindings[index(Key::Space)] = {{"Space"}, {B::South}};
    m_bindings[index(Key::Z)] = {{"Z"}, {B::West, B::East}};
    m_bindings[index(Key::Escape)] = {{"Escape"}, {B::Start}};
    m_bindings[index(Key::Return)] = {{"Return", "Keypad Enter"}, {}};
    m_bindings[index(Key::Back)] = {{"Escape"}, {B::East}};
}

int KeyBindings::groupOf(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Down:
    case Key::Space:
    case Key::Z:
    case Key::Escape:
        return 0;
    case Key::Return:
    case Key::Back:
        return 1;
    case Key::Up:
        return 2;
    default:
        return NO_GROUP;
    }
}

std::optional<Key> KeyBindings::holderOf(Key key, std::string_view name) const {
    for (std::size_t k = 0; k < m_bindings.size(); ++k) {
        const Key other = static_cast<Key>(k);
        const auto& keys = m_bindings[k].keys;
        if (other != key && groupOf(other) == groupOf(key) &&
            std::find(keys.begin(), keys.end(), name) != keys.end())
            return other;
    }
    return std::nullopt;
}

std::optional<Key> KeyBindings::holderOf(Key key, PadButton button) const {
    for (std::size_t k = 0; k < m_bindings.size(); ++k) {
        const Key other = static_cast<Key>(k);
        const auto& buttons = m_bindings[k].buttons;
        if (other != key && groupOf(other) == groupOf(key) &&
            std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            return other;
    }
    return std::nullopt;
}

std::optional<KeyBindings::Swap> KeyBindings::bindKey(Key key, std::size_t slot, const std::string& name) {
    if (groupOf(key) == NO_GROUP || name.empty() || isFixed(name) || slot >= KEYS_PER_ACTION)
        return std::nullopt;
    std::vector<std::string>& keys = m_bindings[index(key)].keys;
    // Already bound to this key: it moves to the place asked for.
    std::erase(keys, name);
    const std::string previous = slot < keys.size() ? keys[slot] : std::string();
    Swap swap;
    if (auto holder = holderOf(key, name)) {
        std::vector<std::string>& theirs = m_bindings[index(*holder)].keys;
        auto at = std::find(theirs.begin(), theirs.end(), name);
        if (previous.empty() || std::find(theirs.begin(), theirs.end(), previous) != theirs.end())
            theirs.erase(at);
        else
            *at = previous;
        swap = {*holder, previous};
    }
    if (slot < keys.size())
        keys[slot] = name;
    else
        keys.push_back(name);
    return swap;
}

std::optional<KeyBindings::Swap> KeyBindings::bindButton(Key key, PadButton button) {
    if (groupOf(key) == NO_GROUP || button == PadButton::Other) return std::nullopt;
    std::vector<PadButton>& buttons = m_bindings[index(key)].buttons;
    // `Other` stands for "none": no button is ever bound as `Other`.
    const PadButton previous =
        buttons.empty() || buttons.front() == button ? PadButton::Other : buttons.front();
    Swap swap;
    if (auto holder = holderOf(key, button)) {
        std::vector<PadButton>& theirs = m_bindings[index(*holder)].buttons;
        auto at = std::find(theirs.begin(), theirs.end(), button);
        if (previous == PadButton::Other || std::find(theirs.begin(), theirs.end(), previous) != theirs.end())
            theirs.erase(at);
        else
            *at = previous;
        swap = {*holder, previous == PadButton::Other ? "" : buttonName(previous)};
    }
    buttons = {button};
    return swap;
}

void KeyBindings::set(Key key, Binding binding) {
    if (groupOf(key) == NO_GROUP) return;
    Binding kept;
    for (const std::string& name : binding.keys)
        if (kept.keys.size() < KEYS_PER_ACTION && !name.empty() && !isFixed(name) && !holderOf(key, name) &&
            std::find(kept.keys.begin(), kept.keys.end(), name) == kept.keys.end())
            kept.keys.push_back(name);
    for (PadButton button : binding.buttons)
        if (kept.buttons.size() < KEYS_PER_ACTION && button != PadButton::Other && !holderOf(key, button) &&
            std::find(kept.buttons.begin(), kept.buttons.end(), button) == kept.buttons.end())
            kept.buttons.push_back(button);
    m_bindings[index(key)] = std::move(kept);
}

std::vector<Key> KeyBindings::keysOf(std::string_view name) const {
    std::vector<Key> keys;
    for (std::size_t k = 0; k < m_bindings.size(); ++k)
        if (std::find(m_bindings[k].keys.begin(), m_bindings[k].keys.end(), name) != m_bindings[k].keys.end())
            keys.push_back(static_cast<Key>(k));
    return keys;
}

std::vector<Key> KeyBindings::keysOf(PadButton button) const {
    std::vector<Key> keys;
    for (std::size_t k = 0; k < m_bindings.size(); ++k) {
        const auto& buttons = m_bindings[k].buttons;
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            keys.push_back(static_cast<Key>(k));
    }
    return keys;
}

std::optional<Key> KeyBindings::fixedKey(std::string_view name) {
    if (name == "F11") return Key::F11;
    if (name == "F3") return Key::F3;
    return std::nullopt;
}

const char* KeyBindings::buttonName(PadButton button) {
    for (const ButtonName& b : BUTTON_NAMES)
        if (b.button == button) return b.name;
    return "";
}

std::optional<PadButton> KeyBindings::buttonFromName(std::string_view name) {
    for (const ButtonName& b : BUTTON_NAMES)
        if (name == b.name) return b.button;
    return std::nullopt;
}
