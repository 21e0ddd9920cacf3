#include "platform/render/SpriteRenderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderer2D.hpp"

#include <algorithm>

namespace {
Rect boundsOf(const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

std::array<Vec2, 4> SpriteRenderer::worldCorners() const {
    const Vec2 size = m_sprite->size();
    // Places the pivot at the local origin: 32 by 64 pixels with pivot (0.5, 0) spans x -0.5 to
    // 0.5 and y 0 to 2.
    const float left = -m_sprite->pivot.x * size.x, bottom = -m_sprite->pivot.y * size.y;
    const float right = left + size.x, top = bottom + size.y;
    const Affine& m = transform().worldMatrix();
    // Top-left, top-right, bottom-right, bottom-left: the order `drawQuads` expects and `draw`
    // pairs with texture corners.
    return {m.apply({left, top, 0}).xy(), m.apply({right, top, 0}).xy(), m.apply({right, bottom, 0}).xy(),
            m.apply({left, bottom, 0}).xy()};
}

Rect SpriteRenderer::bounds() const {
    if (!m_sprite) return {};
    const unsigned version = transform().version();
    const bool fresh = m_cachedBounds && m_cachedBounds->sprite == m_sprite &&
                       m_cachedBounds->pivot == m_sprite->pivot && m_cachedBounds->size == m_sprite->size() &&
                       m_cachedBounds->transformVersion == version;
    if (!fresh)
        m_cachedBounds =
            CachedBounds{m_sprite, m_sprite->pivot, m_sprite->size(), version, boundsOf(worldCorners())};
    return m_cachedBounds->bounds;
}

Rect SpriteRenderer::worldBounds(const RenderView&) const {
    return bounds();
}

void SpriteRenderer::draw(const RenderView& view) {
    if (!m_sprite) return;
    Renderer2D& renderer = *view.renderer();
    const TextureHandle texture =
        m_sprite->missing ? renderer.checkerTexture() : renderer.loadTexture(m_sprite->texture);
    const Rect& r = m_sprite->rect;
    float u0 = r.x, u1 = r.x + r.width, v0 = r.y, v1 = r.y + r.height;
    if (m_flipX) std::swap(u0, u1);
    if (m_flipY) std::swap(v0, v1);
    const auto c = worldCorners();
    const Vec2 shift = transform().drawnOffset();
    const std::array<Vertex, 4> corners{{
        {view.toPixels(c[0] + shift), {u0, v0}, m_tint},
        {view.toPixels(c[1] + shift), {u1, v0}, m_tint},
        {view.toPixels(c[2] + shift), {u1, v1}, m_tint},
        {view.toPixels(c[3] + shift), {u0, v1}, m_tint},
    }};
    renderer.drawQuads(texture, corners);
}

// Must name the texture `draw` picks, since batching relies on it. The view points into the
// sprite's own string.
std::string_view SpriteRenderer::textureKey() const {
    if (!m_sprite) return {};
    return m_sprite->missing ? "#checker" : std::string_view(m_sprite->texture);
}
