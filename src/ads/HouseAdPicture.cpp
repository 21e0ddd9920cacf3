/*
 * Draws a picture scaled to fit its element, creating the texture on the first draw.
 */
#include "ads/HouseAdPicture.hpp"

#include <algorithm>

void HouseAdPicture::draw(Renderer2D& renderer, const Rect& pixels, float) {
    // An empty picture would make the scale below divide by zero.
    if (m_image.empty()) return;
    // A texture belongs to the renderer that made it, so a different renderer gets a new one.
    if (m_renderer != &renderer) {
        m_texture = renderer.createTexture(m_name, m_image);
        m_renderer = &renderer;
    }
    // The smaller ratio keeps both sides inside: a 200x100 picture in a 100x100 area gets scale
    // 0.5, is drawn 100x50 and leaves 25 above and below.
    const float scale = std::min(pixels.width / m_image.width(), pixels.height / m_image.height());
    const float width = m_image.width() * scale;
    const float height = m_image.height() * scale;
    Quad quad;
    quad.texture = m_texture;
    quad.dest = {pixels.x + (pixels.width - width) / 2, pixels.y + (pixels.height - height) / 2, width,
                 height};
    quad.tint = drawnColor();
    renderer.drawQuad(quad);
}
