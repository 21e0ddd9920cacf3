/*
 * The colour is worked out anew at each call, so a button can change its look without telling its
 * graphics.
 */
#include "platform/ui/UIGraphic.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIButton.hpp"

Color UIGraphic::drawnColor() const {
    const UIButton* button = gameObject().getComponentInParent<UIButton>();
    const Color look = button ? button->look() : Color::white();
    return {m_color.r * look.r, m_color.g * look.g, m_color.b * look.b, m_color.a * look.a};
}
