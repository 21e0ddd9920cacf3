#include "screens/ControlsGUIController.hpp"

#include "config/Catalog.hpp"
#include "config/ControlBindings.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UIText.hpp"

namespace {
/// What a place shows while it waits.
const char* const WAITING_TEXT = "...";

void setLabel(GameObject* object, const std::string& text) {
    if (UIText* label = object ? object->getComponent<UIText>() : nullptr) label->setText(text);
}

Input& input() {
    return Engine::instance().input();
}

std::string buttonLabel(PadButton button) {
    switch (button) {
    case PadButton::DPadLeft:
        return "\u2190";
    case PadButton::DPadRight:
        return "\u2192";
    case PadButton::DPadUp:
        return "\u2191";
    case PadButton::DPadDown:
        return "\u2193";
    case PadButton::South:
        return "A";
    case PadButton::East:
        return "B";
    case PadButton::West:
        return "X";
    case PadButton::North:
        return "Y";
    case PadButton::Start:
        return "Start";
    default:
        return "";
    }
}

std::string buttonsLabel(const std::vector<PadButton>& buttons) {
    std::string text;
    for (PadButton button : buttons)
        text += (text.empty() ? "" : " / ") + buttonLabel(button);
    return text.empty() ? "\u2014" : text;
}
} // namespace

ControlsGUIController::ControlsGUIController() {
    for (std::size_t action = 0; action < ControlBindings::actions().size(); ++action)
        for (std::size_t slot = 0; slot < SLOTS; ++slot)
            callable("Choose" + std::to_string(action) + "_" + std::to_string(slot),
                     [this, action, slot] { Choose(action, slot); });
    callable("Defaults", [this] { Defaults(); });
    callable("CloseControls", [this] { CloseControls(); });
}

void ControlsGUIController::onEnable() {
    m_waiting.reset();
    showBindings();
    showHint(Catalog::text(StaticStrings::fixedKeysText));
}

void ControlsGUIController::onDisable() {
    if (m_waiting && Engine::exists()) input().cancelCapture();
    m_waiting.reset();
}

void ControlsGUIController::update() {
    if (m_waiting && !input().capturing()) bindCaught();
}

void ControlsGUIController::Choose(std::size_t action, std::size_t slot) {
    if (action >= ControlBindings::actions().size() || slot >= SLOTS) return;
    showBindings();
    m_waiting = Waiting{action, slot};
    input().startCapture();
    setLabel(Slots.size() > action ? Slots[action][slot] : nullptr, WAITING_TEXT);
    const std::string& name = Catalog::text(ControlBindings::actions()[action].name);
    showHint(
        Catalog::fill(slot == PAD_SLOT ? StaticStrings::pressButtonText : StaticStrings::pressKeyText, name));
}

void ControlsGUIController::bindCaught() {
    const Waiting waiting = *m_waiting;
    m_waiting.reset();
    const auto caught = input().takeCaptured();
    const Key key = ControlBindings::actions()[waiting.action].key;
    std::optional<KeyBindings::Swap> swap;
    // A keyboard key pressed for the pad's place, or a button for a key's, leaves the place as it was.
    if (caught && waiting.slot == PAD_SLOT && caught->button)
        swap = ControlBindings().bindButton(key, *caught->button);
    else if (caught && waiting.slot != PAD_SLOT && !caught->keyName.empty())
        swap = ControlBindings().bindKey(key, waiting.slot, caught->keyName);
    showBindings();
    if (!swap || swap->from == Key::Count) {
        showHint(Catalog::text(StaticStrings::fixedKeysText));
        return;
    }
    for (const ControlBindings::Action& action : ControlBindings::actions())
        if (action.key == swap->from)
            showHint(Catalog::fill(StaticStrings::swappedText, Catalog::text(action.name)));
}

void ControlsGUIController::Defaults() {
    if (m_waiting) input().cancelCapture();
    m_waiting.reset();
    ControlBindings().restoreDefaults();
    showBindings();
    showHint(Catalog::text(StaticStrings::fixedKeysText));
}

void ControlsGUIController::CloseControls() {
    gameObject().setActive(false);
    if (returnScreen) returnScreen->setActive(true);
}

std::string ControlsGUIController::keyText(const std::string& name) {
    if (name.empty()) return "\u2014";
    return Catalog::has(name, Catalog::language()) ? Catalog::text(name) : name;
}

void ControlsGUIController::showBindings() {
    const KeyBindings& bindings = input().bindings();
    const auto& actions = ControlBindings::actions();
    for (std::size_t action = 0; action < actions.size() && action < Slots.size(); ++action) {
        const KeyBindings::Binding& binding = bindings.of(actions[action].key);
        for (std::size_t slot = 0; slot < PAD_SLOT; ++slot)
            setLabel(Slots[action][slot], keyText(slot < binding.keys.size() ? binding.keys[slot] : ""));
        setLabel(Slots[action][PAD_SLOT], buttonsLabel(binding.buttons));
    }
}

void ControlsGUIController::showHint(const std::string& text) {
    setLabel(Hint, text);
}
