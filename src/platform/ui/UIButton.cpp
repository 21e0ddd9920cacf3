/*
 * Keeps two lists of fingers, those that went down on the button and those now over it, and looks
 * pressed while one finger is in both. Clicks run the stored actions in the order they were added.
 */
#include "platform/ui/UIButton.hpp"

#include "platform/core/GameObject.hpp"

#include <algorithm>

namespace {
void addFinger(std::vector<int>& fingers, int finger) {
    if (std::find(fingers.begin(), fingers.end(), finger) == fingers.end()) fingers.push_back(finger);
}
void removeFinger(std::vector<int>& fingers, int finger) {
    fingers.erase(std::remove(fingers.begin(), fingers.end(), finger), fingers.end());
}
} // namespace

void UIButton::setInteractable(bool interactable) {
    m_interactable = interactable;
    // Fingers over the button are still tracked, but one held through a disable and enable does
    // not look pressed again until it goes down anew.
    if (!interactable) m_holding.clear();
}

void UIButton::onClick(std::function<void()> action) {
    m_actions.push_back(std::move(action));
}

void UIButton::onClick(GameObject& target, std::string name, MessageArg arg) {
    // Only the address is kept, so the target must outlive this action.
    GameObject* to = &target;
    m_actions.push_back([to, name = std::move(name), arg = std::move(arg)] { to->sendMessage(name, arg); });
}

// If finger 1 went down here and slid off while finger 2 slid on from elsewhere, neither is in
// both lists and the button is not pressed.
bool UIButton::isPressed() const {
    return std::any_of(m_holding.begin(), m_holding.end(), [this](int finger) {
        return std::find(m_over.begin(), m_over.end(), finger) != m_over.end();
    });
}

void UIButton::onPointerDown(const PointerData& pointer) {
    if (!m_interactable) return;
    addFinger(m_holding, pointer.finger);
}

// Runs even when not interactable; removing an absent finger changes nothing.
void UIButton::onPointerUp(const PointerData& pointer) {
    removeFinger(m_holding, pointer.finger);
}

void UIButton::onPointerEnter(const PointerData& pointer) {
    addFinger(m_over, pointer.finger);
}

void UIButton::onPointerExit(const PointerData& pointer) {
    removeFinger(m_over, pointer.finger);
}

void UIButton::onPointerClick(const PointerData&) {
    click();
}

void UIButton::click() {
    if (!m_interactable) return;
    // A copy: an action may add handlers or remove the button.
    const auto actions = m_actions;
    for (const auto& action : actions)
        action();
}

Color UIButton::look() const {
    return !m_interactable ? disabledColor : isPressed() ? pressedColor : normalColor;
}
