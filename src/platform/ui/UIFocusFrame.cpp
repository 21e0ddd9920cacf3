/*
 * Three nested rings are drawn outward from the element's rectangle, each starting where the last
 * one ended, so the inside of the rectangle stays uncovered.
 */
#include "platform/ui/UIFocusFrame.hpp"

#include "platform/render/Renderer2D.hpp"

namespace {
constexpr Color RIM{0.06f, 0.07f, 0.18f, 1};

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

/// The band between `inner` and `inner` grown by `width`, as four rectangles.
void ring(Renderer2D& renderer, const Rect& inner, float width, Color color) {
    // The top and bottom strips span the outer width and the side strips only the inner height, so
    // no corner is painted twice, which would show with a translucent colour.
    const Rect outer = grown(inner, width);
    renderer.fillRect({outer.x, outer.y, outer.width, width}, color);
    renderer.fillRect({outer.x, inner.y + inner.height, outer.width, width}, color);
    renderer.fillRect({outer.x, inner.y, width, inner.height}, color);
    renderer.fillRect({inner.x + inner.width, inner.y, width, inner.height}, color);
}
} // namespace

void UIFocusFrame::draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) {
    const Color color = drawnColor();
    // The rims take the band's alpha, so the whole frame fades together.
    const Color rimColor = RIM.withAlpha(color.a);
    const float band = thickness * unitPixels;
    const float edge = rim * unitPixels;
    ring(renderer, pixels, edge, rimColor);
    ring(renderer, grown(pixels, edge), band, color);
    ring(renderer, grown(pixels, edge + band), edge, rimColor);
}
