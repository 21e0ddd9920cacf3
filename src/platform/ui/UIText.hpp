#pragma once

#include "platform/render/Renderer2D.hpp"
#include "platform/ui/UIGraphic.hpp"

#include <string>

/// A text label over its element's rectangle: UTF-8, `\n` always breaks a line, placed by its
/// alignments, optionally wrapped at the rectangle's width, with an outline and a drop shadow for
/// legibility over the level. Sizes are canvas units. Presses pass through labels unless they are
/// made raycast targets.
class UIText : public UIGraphic {
public:
    explicit UIText(std::string text = {}) : UIGraphic(false), m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// Font size (the em height) in canvas units; 24 by default.
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    /// Horizontal placement of each line (left by default) and vertical placement of the block (top).
    TextAlign alignment() const { return m_alignment; }
    void setAlignment(TextAlign alignment) { m_alignment = alignment; }
    TextVerticalAlign verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(TextVerticalAlign alignment) { m_verticalAlignment = alignment; }
    /// Breaks lines at spaces so that none is wider than the rectangle.
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    /// Outline thickness in canvas units (0: none); it fades with the text's alpha.
    float outline() const { return m_outline; }
    Color outlineColor() const { return m_outlineColor; }
    void setOutline(float units, Color color = Color::black());
    /// Drop-shadow displacement in canvas units (x right, y down; (0, 0): none).
    Vec2 shadowOffset() const { return m_shadowOffset; }
    Color shadowColor() const { return m_shadowColor; }
    void setShadow(Vec2 offset, Color color = Color::black().withAlpha(0.5f));

    void draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) override;
    /// Width and height in canvas units the text takes, wrapped at `width` when it wraps.
    Vec2 measure(Renderer2D& renderer, float width) const;

private:
    TextStyle style(float unitPixels) const;

    std::string m_text;
    float m_fontSize = 24;
    TextAlign m_alignment = TextAlign::Left;
    TextVerticalAlign m_verticalAlignment = TextVerticalAlign::Top;
    bool m_wrap = false;
    float m_outline = 0;
    Color m_outlineColor = Color::black();
    Vec2 m_shadowOffset;
    Color m_shadowColor = Color::black().withAlpha(0.5f);
};
