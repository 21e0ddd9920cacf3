/*
 * Draws the overlay anew on each call, straight through the renderer and without UI objects.
 * Positions and sizes are written in canvas units and multiplied by one scale taken from the
 * target's height. A base label style is copied and altered for the title and the small lines, so
 * a change to the base also reaches those copies.
 */
#include "scenes/sandbox/SandboxHud.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Time.hpp"

#include <cmath>
#include <string>

namespace {
constexpr float BAR_SECONDS = 5; ///< the bar fills once in this time

// A sprite marked as missing is drawn with the checker texture, so the gap shows on screen. The
// lookup result is read without a null check, so find has to return a sprite for unknown names
// too.
void drawSprite(Renderer2D& renderer, const char* name, Rect dest) {
    const Sprite* sprite = SpriteAtlas::find(name);
    Quad quad;
    quad.texture = sprite->missing ? renderer.checkerTexture() : renderer.loadTexture(sprite->texture);
    quad.source = sprite->rect;
    quad.dest = dest;
    renderer.drawQuad(quad);
}

Rect scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}
} // namespace

void SandboxHud::drawScreen(Renderer2D& renderer) {
    if (!isActiveAndEnabled()) return;
    // Laid out on the 1216 × 704 canvas and scaled to the screen.
    const float s = renderer.targetSize().y / CANVAS_HEIGHT;
    TextStyle label;
    label.size = 28 * s;
    // The outline is a whole number of pixels, so it is rounded: at s = 0.8, 1.6 becomes 2.
    label.outline = static_cast<int>(std::lround(2 * s));
    label.verticalAlign = TextVerticalAlign::Middle;

    drawSprite(renderer, "ui_coin", scaled({24, 20, 40, 40}, s));
    renderer.drawText("x 12", scaled({72, 20, 200, 40}, s), label);

    TextStyle title = label;
    title.outline = 0;
    title.size = 36 * s;
    title.align = TextAlign::Center;
    title.color = {1, 0.9f, 0.3f, 1};
    title.shadowOffset = {3 * s, 3 * s};
    renderer.drawText("Hopland sandbox", scaled({0, 16, CANVAS_WIDTH, 48}, s), title);

    const Rect bar = scaled({CANVAS_WIDTH - 280, 28, 256, 24}, s);
    drawSprite(renderer, "ui_bar_back", bar);
    const float filled = std::fmod(static_cast<float>(Time::time()), BAR_SECONDS) / BAR_SECONDS;
    // The fill is drawn at full size and cut by the clip, so its picture is not squeezed. After 2
    // of the 5 seconds the clip is 0.4 × 256 = 102.4 units wide. The pop must follow, or the texts
    // below would be clipped as well.
    renderer.pushClip({bar.x, bar.y, bar.width * filled, bar.height});
    drawSprite(renderer, "ui_bar_fill", bar);
    renderer.popClip();

    const RenderStats stats = renderer.lastFrameStats();
    TextStyle small = label;
    small.size = 18 * s;
    small.align = TextAlign::Right;
    renderer.drawText(std::to_string(stats.drawCalls) + " draw calls, " + std::to_string(stats.quads) +
                          " quads",
                      scaled({0, 60, CANVAS_WIDTH - 24, 30}, s), small);
    small.align = TextAlign::Center;
    renderer.drawText("Left / Right walk    Space jump    F11 full screen",
                      scaled({0, CANVAS_HEIGHT - 40, CANVAS_WIDTH, 30}, s), small);
}
