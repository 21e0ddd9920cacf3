/*
 * Presses, drags and nudges all pass through `change`, which stores the value, shows it and then
 * tells the listeners. `setValue` skips the listeners, so one of them may call it without setting
 * off another round.
 */
#include "platform/ui/UISlider.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIProgressBar.hpp"

#include <cmath>

namespace {
float sanitized(float value) {
    return std::isnan(value) ? 0 : clamp01(value);
}
} // namespace

void UISlider::setValue(float value) {
    m_value = sanitized(value);
    show();
}

void UISlider::nudge(float delta) {
    change(m_value + delta);
}

void UISlider::onValueChanged(std::function<void(float)> action) {
    m_actions.push_back(std::move(action));
}

void UISlider::setBar(UIProgressBar* bar) {
    m_bar = bar;
    show();
}

void UISlider::setKnob(RectTransform* knob) {
    m_knob = knob;
    show();
}

void UISlider::onPointerDown(const PointerData& pointer) {
    follow(pointer);
}

void UISlider::onDrag(const PointerData& pointer) {
    follow(pointer);
}

void UISlider::follow(const PointerData& pointer) {
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const Rect area = rect->rect();
    // An element without width has no share to compute and would cause a division by zero.
    if (area.width <= 0) return;
    // With a left edge at -100 and a width of 200, a finger at 50 gives 150 / 200 = 0.75.
    change((pointer.localPosition.x - area.x) / area.width);
}

void UISlider::change(float value) {
    value = sanitized(value);
    // Compared after clamping, so a finger dragged on beyond an end does not notify again.
    if (value == m_value) return;
    m_value = value;
    show();
    for (const auto& action : m_actions)
        action(m_value);
}

void UISlider::show() {
    if (m_bar) m_bar->setValue(m_value);
    if (m_knob) {
        m_knob->setAnchorMin({m_value, m_knob->anchorMin().y});
        m_knob->setAnchorMax({m_value, m_knob->anchorMax().y});
    }
}
