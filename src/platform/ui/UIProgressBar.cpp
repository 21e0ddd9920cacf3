/*
 * Both setters end in `apply`, so fill and value can be set in either order; the fill's vertical
 * anchors are written back unchanged.
 */
#include "platform/ui/UIProgressBar.hpp"

#include "platform/core/Math.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>

void UIProgressBar::setFill(RectTransform* fill) {
    m_fill = fill;
    apply();
}

void UIProgressBar::setValue(float value) {
    m_value = std::isnan(value) ? 0 : clamp01(value);
    apply();
}

void UIProgressBar::apply() {
    if (!m_fill) return;
    m_fill->setAnchorMin({0, m_fill->anchorMin().y});
    m_fill->setAnchorMax({m_value, m_fill->anchorMax().y});
}
