/*
 * An image is drawn as a plain fill, as one stretched quad, or as up to nine quads sent in one
 * call. For the sliced form, `cuts` gives four positions along each axis, in sprite pixels for the
 * source and in screen pixels for the destination, and equal indices in the two sets belong
 * together.
 */
#include "platform/ui/UIImage.hpp"

#include "platform/render/Renderer2D.hpp"

#include <array>
#include <vector>

namespace {
/// Cuts [start, start + length] at `first` from the start and `last` from the end; edges wider than
/// the whole shrink in proportion.
std::array<float, 4> cuts(float start, float length, float first, float last) {
    const float edges = first + last;
    // With a length of 30 and edges of 20 and 40, both are halved to 10 and 20, so the middle has
    // no width left. The test for a positive sum prevents a division by zero when the length is
    // negative.
    if (edges > length && edges > 0) {
        first *= length / edges;
        last *= length / edges;
    }
    return {start, start + first, start + length - last, start + length};
}
} // namespace

void UIImage::draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) {
    const Color color = drawnColor();
    if (!m_sprite) {
        renderer.fillRect(pixels, color);
        return;
    }
    if (m_type == Type::Sliced) {
        drawSliced(renderer, pixels, unitPixels, color);
        return;
    }
    Quad quad;
    quad.texture = m_sprite->missing ? renderer.checkerTexture() : renderer.loadTexture(m_sprite->texture);
    quad.source = m_sprite->rect;
    quad.dest = pixels;
    quad.tint = color;
    renderer.drawQuad(quad);
}

void UIImage::drawSliced(Renderer2D& renderer, const Rect& pixels, float unitPixels, Color color) {
    const TextureHandle texture =
        m_sprite->missing ? renderer.checkerTexture() : renderer.loadTexture(m_sprite->texture);
    const Rect& src = m_sprite->rect;
    const auto u = cuts(src.x, src.width, m_border.left, m_border.right);
    const auto v = cuts(src.y, src.height, m_border.top, m_border.bottom);
    const auto x = cuts(pixels.x, pixels.width, m_border.left * unitPixels, m_border.right * unitPixels);
    const auto y = cuts(pixels.y, pixels.height, m_border.top * unitPixels, m_border.bottom * unitPixels);
    std::vector<Vertex> corners;
    // Nine cells of four corners each.
    corners.reserve(36);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A zero border or a squeezed-out middle leaves a cell without area, which is skipped.
            if (x[col + 1] <= x[col] || y[row + 1] <= y[row]) continue;
            corners.push_back({{x[col], y[row]}, {u[col], v[row]}, color});
            corners.push_back({{x[col + 1], y[row]}, {u[col + 1], v[row]}, color});
            corners.push_back({{x[col + 1], y[row + 1]}, {u[col + 1], v[row + 1]}, color});
            corners.push_back({{x[col], y[row + 1]}, {u[col], v[row + 1]}, color});
        }
    }
    renderer.drawQuads(texture, corners);
}
