#include "platform/render/RenderView.hpp"

#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"

#include <cmath>

RenderView::RenderView(const Camera& camera, Renderer2D* renderer) : m_renderer(renderer) {
    const Vec2 size = camera.viewSize();
    m_pixelWidth = std::max(1, static_cast<int>(std::lround(size.x * PIXELS_PER_UNIT)));
    m_pixelHeight = std::max(1, static_cast<int>(std::lround(size.y * PIXELS_PER_UNIT)));
    m_camera = camera.transform().drawnPosition().xy();
    m_world = pixelAligned(m_camera, size);
    m_logical = pixelAligned(camera.transform().position().xy(), size);
}

Rect RenderView::pixelAligned(Vec2 centre, Vec2 size) const {
    const float left = std::floor((centre.x - size.x / 2) * PIXELS_PER_UNIT) / PIXELS_PER_UNIT;
    const float bottom = std::floor((centre.y - size.y / 2) * PIXELS_PER_UNIT) / PIXELS_PER_UNIT;
    return {left, bottom, m_pixelWidth / PIXELS_PER_UNIT, m_pixelHeight / PIXELS_PER_UNIT};
}

bool RenderView::overlaps(const Rect& b) const {
    if (b.width <= 0 || b.height <= 0) return false;
    return b.x < m_logical.x + m_logical.width && b.x + b.width > m_logical.x &&
           b.y < m_logical.y + m_logical.height && b.y + b.height > m_logical.y;
}
