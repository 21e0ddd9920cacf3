#include "platform/render/TextMesh.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/RenderView.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// Rough size of the text for culling, in ems: glyphs are narrower than this and lines a bit taller.
constexpr float EM_PER_GLYPH = 0.7f;
constexpr float EM_PER_LINE = 1.3f;
} // namespace

void TextMesh::setOutline(float units, Color color) {
    m_outline = units;
    m_outlineColor = color;
}

float TextMesh::scaledSize() const {
    return m_fontSize * std::abs(transform().lossyScale().y);
}

// Estimated without a font so that headless runs that draw nothing still know what shows.
Rect TextMesh::worldBounds(const RenderView&) const {
    if (m_text.empty()) return {};
    size_t lines = 1, longest = 0, current = 0;
    for (char c : m_text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    const float em = scaledSize();
    const float width = static_cast<float>(longest) * em * EM_PER_GLYPH + 2 * m_outline;
    const float height = static_cast<float>(lines) * em * EM_PER_LINE + 2 * m_outline;
    const Vec2 at = transform().position().xy();
    const float left = m_alignment == TextAlign::Left    ? at.x
                       : m_alignment == TextAlign::Right ? at.x - width
                                                         : at.x - width / 2;
    return {left, at.y - height / 2, width, height};
}

void TextMesh::draw(const RenderView& view) {
    TextStyle style;
    style.size = scaledSize() * PIXELS_PER_UNIT;
    style.color = m_tint;
    style.align = m_alignment;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.outline = static_cast<int>(std::lround(m_outline * PIXELS_PER_UNIT));
    style.outlineColor = m_outlineColor;
    const Vec2 at = view.toPixels(transform().drawnPosition().xy());
    // A box of no size at the object: the alignments place the lines around that point.
    view.renderer()->drawText(m_text, {at.x, at.y, 0, 0}, style);
}
