#include "config/ControlBindings.hpp"

#include "config/StaticStrings.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/prefs/Preferences.hpp"

#include <sstream>

namespace {
std::vector<PadButton> buttonsFrom(const std::string& text, const std::string& key) {
    std::vector<PadButton> buttons;
    std::istringstream names(text);
    std::string name;
    while (names >> name) {
        if (auto button = KeyBindings::buttonFromName(name))
            buttons.push_back(*button);
        else
            Log::debug("Controls: ignoring unknown pad button \"" + name + "\" of key " + key);
    }
    return buttons;
}

std::string buttonsText(const std::vector<PadButton>& buttons) {
    std::string text;
    for (PadButton button : buttons)
        text += (text.empty() ? "" : " ") + std::string(KeyBindings::buttonName(button));
    return text;
}
} // namespace

const std::vector<ControlBindings::Action>& ControlBindings::actions() {
    static const std::vector<Action> all = {
        {Key::Left, StaticStrings::actionLeftText, "LEFT"},
        {Key::Right, StaticStrings::actionRightText, "RIGHT"},
        {Key::Down, StaticStrings::actionSquatText, "SQUAT"},
        {Key::Space, StaticStrings::actionJumpText, "JUMP"},
        {Key::Z, StaticStrings::actionRunText, "RUN"},
        {Key::Escape, StaticStrings::actionPauseText, "PAUSE"},
        {Key::Return, StaticStrings::actionConfirmText, "CONFIRM"},
        {Key::Back, StaticStrings::backText, "BACK"},
    };
    return all;
}

ControlBindings::ControlBindings()
    : m_store(Engine::exists() ? Engine::instance().services().preferences.get() : nullptr) {}

std::string ControlBindings::keysKey(const Action& action, std::size_t slot) {
    return "KEYS_" + std::string(action.prefsName) + "_" + std::to_string(slot + 1);
}

std::string ControlBindings::buttonsKey(const Action& action) {
    return "BUTTONS_" + std::string(action.prefsName);
}

KeyBindings ControlBindings::saved() {
    KeyBindings bindings;
    if (!m_store) return bindings;
    // Emptied first, so that a key moved from one action to another is not refused as the first's.
    for (const Action& action : actions())
        if (m_store->hasKey(keysKey(action, 0))) bindings.set(action.key, {});
    for (const Action& action : actions()) {
        if (!m_store->hasKey(keysKey(action, 0))) continue;
        KeyBindings::Binding binding;
        for (std::size_t slot = 0; slot < KeyBindings::KEYS_PER_ACTION; ++slot)
            binding.keys.push_back(m_store->getString(keysKey(action, slot), ""));
        binding.buttons = buttonsFrom(m_store->getString(buttonsKey(action), ""), buttonsKey(action));
        bindings.set(action.key, binding);
    }
    return bindings;
}

std::optional<KeyBindings::Swap> ControlBindings::bindKey(Key key, std::size_t slot,
                                                          const std::string& name) {
    KeyBindings bindings = saved();
    auto swap = bindings.bindKey(key, slot, name);
    if (swap) save(bindings);
    return swap;
}

std::optional<KeyBindings::Swap> ControlBindings::bindButton(Key key, PadButton button) {
    KeyBindings bindings = saved();
    auto swap = bindings.bindButton(key, button);
    if (swap) save(bindings);
    return swap;
}

void ControlBindings::restoreDefaults() {
    save(KeyBindings());
}

void ControlBindings::applySaved() {
    apply(saved());
}

void ControlBindings::save(const KeyBindings& bindings) {
    if (m_store) {
        for (const Action& action : actions()) {
            const KeyBindings::Binding& binding = bindings.of(action.key);
            for (std::size_t slot = 0; slot < KeyBindings::KEYS_PER_ACTION; ++slot)
                m_store->setString(keysKey(action, slot),
                                   slot < binding.keys.size() ? binding.keys[slot] : "");
            m_store->setString(buttonsKey(action), buttonsText(binding.buttons));
        }
    } else {
        Log::debug("Controls: no preference store, the bindings are not saved");
    }
    apply(bindings);
}

void ControlBindings::apply(const KeyBindings& bindings) {
    if (Engine::exists()) Engine::instance().input().bindings() = bindings;
}
