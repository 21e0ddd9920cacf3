#include "platform/render/LineRenderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderer2D.hpp"

#include <algorithm>

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    m_positions[static_cast<size_t>(index)] = position;
}

Vec2 LineRenderer::worldPoint(size_t index) const {
    const Vec3 p = m_positions[index];
    return (m_useWorldSpace ? p : transform().transformPoint(p)).xy();
}

Rect LineRenderer::worldBounds(const RenderView&) const {
    if (m_positions.empty()) return {};
    Vec2 lo = worldPoint(0), hi = lo;
    for (size_t i = 1; i < m_positions.size(); ++i) {
        const Vec2 p = worldPoint(i);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the width is added on every side: points (0, 0) and (2, 1) with width 0.1 give a
    // rectangle at (-0.05, -0.05) of 2.1 by 1.1.
    const float half = m_width / 2;
    return {lo.x - half, lo.y - half, hi.x - lo.x + m_width, hi.y - lo.y + m_width};
}

void LineRenderer::draw(const RenderView& view) {
    Renderer2D& renderer = *view.renderer();
    // World-space points are drawn as given: whoever sets them chooses drawn or logical places.
    const Vec2 shift = m_useWorldSpace ? Vec2{} : transform().drawnOffset();
    for (size_t i = 1; i < m_positions.size(); ++i)
        renderer.drawLine(view.toPixels(worldPoint(i - 1) + shift), view.toPixels(worldPoint(i) + shift),
                          m_width * PIXELS_PER_UNIT, m_tint);
}
