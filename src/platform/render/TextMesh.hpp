#pragma once

#include "platform/render/Renderable.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/core/Tintable.hpp"

#include <string>

/// Text shown in the world at its object (the finish bonus label): its lines are placed by `alignment`
/// around the object's position, horizontally, and centred on it vertically. It scales with the
/// object's height but does not turn with it.
class TextMesh : public Renderable, public Tintable {
public:
    /// UTF-8 text; `\n` breaks lines.
    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// Font size (the em height) in world units (0.5 by default).
    float fontSize() const { return m_fontSize; }
    void setFontSize(float units) { m_fontSize = units; }
    /// Left: the text starts at the object; Center (the default): centred on it; Right: ends at it.
    TextAlign alignment() const { return m_alignment; }
    void setAlignment(TextAlign alignment) { m_alignment = alignment; }
    /// Outline around the glyphs for legibility over the level, in world units (0: none).
    float outline() const { return m_outline; }
    void setOutline(float units, Color color = Color::black());
    /// The text's colour and alpha (the outline fades with it).
    Color tint() const override { return m_tint; }
    void setTint(Color color) override { m_tint = color; }

    Rect worldBounds(const RenderView& view) const override;
    void draw(const RenderView& view) override;

private:
    float scaledSize() const;

    std::string m_text;
    float m_fontSize = 0.5f;
    TextAlign m_alignment = TextAlign::Center;
    float m_outline = 0;
    Color m_outlineColor = Color::black();
    Color m_tint = Color::white();
};
