#include "platform/ui/UIText.hpp"

#include <cmath>

void UIText::setOutline(float units, Color color) {
    m_outline = units;
    m_outlineColor = color;
}

void UIText::setShadow(Vec2 offset, Color color) {
    m_shadowOffset = offset;
    m_shadowColor = color;
}

void UIText::draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) {
    if (m_text.empty()) return;
    renderer.drawText(m_text, pixels, style(unitPixels));
}

Vec2 UIText::measure(Renderer2D& renderer, float width) const {
    return m_text.empty() ? Vec2{} : renderer.measureText(m_text, style(1), width);
}

TextStyle UIText::style(float unitPixels) const {
    TextStyle style;
    style.size = m_fontSize * unitPixels;
    style.color = drawnColor();
    style.align = m_alignment;
    style.verticalAlign = m_verticalAlignment;
    style.wrap = m_wrap;
    // A thin outline stays visible on small screens rather than rounding away.
    style.outline = m_outline > 0 ? std::max(1, static_cast<int>(std::lround(m_outline * unitPixels))) : 0;
    style.outlineColor = m_outlineColor;
    style.shadowOffset = m_shadowOffset * unitPixels;
    style.shadowColor = m_shadowColor;
    return style;
}
