/*
 * Draws shapes and text through the 2D renderer in a headless scene and checks the result by frame
 * statistics and single pixels. An Overlay carries each test's drawing code and runs it when
 * s.frame() draws. It is not handed to the scene, so constructing it is enough, and it has to be
 * alive while the frame runs.
 */
#include "RenderScene.hpp"

#include "platform/render/Renderer2D.hpp"
#include "platform/render/ScreenDrawable.hpp"

#include <functional>

using namespace rendertest;

namespace {
/// Draws over the world whatever the test asks for.
class Overlay : public ScreenDrawable {
public:
    explicit Overlay(std::function<void(Renderer2D&)> draw) : m_draw(std::move(draw)) {}
    void drawScreen(Renderer2D& renderer) override { m_draw(renderer); }

private:
    std::function<void(Renderer2D&)> m_draw;
};

Quad quad(TextureHandle texture, Rect dest) {
    Quad q;
    q.texture = texture;
    q.dest = dest;
    return q;
}

/// Bounding box of the pixels brighter than mid grey; empty when there are none.
Rect brightArea(const Image& frame) {
    // The box starts inside out, so the first bright pixel sets all four edges, and x1 still at -1
    // means that none was found.
    int x0 = frame.width(), y0 = frame.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y).r > 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Both edges are inside the box, hence the 1: bright columns 10 to 19 give a width of 10.
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}
} // namespace

TEST(Renderer2D, BatchesConsecutiveShapesOfOneTexture) {
    RenderScene s;
    const TextureHandle a = s.renderer().createTexture("test/a", Image(8, 8, RED));
    const TextureHandle b = s.renderer().createTexture("test/b", Image(8, 8, BLUE));
    Overlay overlay([&](Renderer2D& r) {
        for (int i = 0; i < 50; ++i)
            r.drawQuad(quad(a, {float(i * 10), 0, 8, 8}));
        // The one quad of the other texture splits the run, which gives batches a, b, a. Screen
        // shapes keep their order even when, as here, they do not overlap.
        r.drawQuad(quad(b, {0, 20, 8, 8}));
        r.drawQuad(quad(a, {0, 40, 8, 8}));
    });
    s.frame();
    const RenderStats stats = s.renderer().lastFrameStats();
    // Three batches, plus the world picture stretched over the screen.
    EXPECT_EQ(stats.drawCalls, 4);
    EXPECT_EQ(stats.quads, 52);
}

TEST(Renderer2D, DrawsOnlyInsideTheClip) {
    RenderScene s;
    Overlay overlay([](Renderer2D& r) {
        r.pushClip({100, 100, 50, 50});
        // Nested clips intersect: with the outer one this leaves x from 120 to 150 and y from 100
        // to 150. The pixel at 115, 105 lies only in the outer clip and the one at 125, 155 only
        // in the inner, so both stay black.
        r.pushClip({120, 0, 500, 500});
        r.fillRect({0, 0, float(WIDTH), float(HEIGHT)}, Color::white());
        r.popClip();
        r.popClip();
        // Lies outside both clips, so it shows only if the two pops have lifted them.
        r.fillRect({0, 300, 10, 10}, Color::white());
    });
    const Image frame = s.frame();
    EXPECT_TRUE(near(frame.pixel(125, 105), WHITE));
    EXPECT_TRUE(near(frame.pixel(149, 149), WHITE));
    EXPECT_TRUE(near(frame.pixel(115, 105), BLACK));
    EXPECT_TRUE(near(frame.pixel(125, 155), BLACK));
    EXPECT_TRUE(near(frame.pixel(5, 305), WHITE));
}

TEST(Renderer2D, TurnsAndFlipsQuadsOnTheScreen) {
    RenderScene s;
    const TextureHandle t = s.renderer().createTexture("test/quadrants", quadrants());
    Overlay overlay([&](Renderer2D& r) {
        Quad turned = quad(t, {100, 100, 64, 64});
        turned.rotation = 90;
        r.drawQuad(turned);
        Quad flipped = quad(t, {300, 100, 64, 64});
        flipped.flipX = true;
        r.drawQuad(flipped);
    });
    const Image frame = s.frame();
    // A quarter turn clockwise brings the bottom-left quarter to the top-left.
    EXPECT_TRUE(near(frame.pixel(116, 116), BLUE));
    // The samples sit 16 pixels inside a corner, the middle of a 32-pixel quarter, away from edges
    // where colours could blend.
    EXPECT_TRUE(near(frame.pixel(148, 116), RED));
    EXPECT_TRUE(near(frame.pixel(316, 116), GREEN));
    EXPECT_TRUE(near(frame.pixel(348, 148), BLUE));
}

TEST(Renderer2D, DrawsTurnedQuadsFarLargerThanTheScreen) {
    // Turned by a quarter, a quad is filled as triangles; these reach thousands of pixels past the
    // screen, where the software renderer's fixed-point fill overflowed and crashed.
    RenderScene s;
    const TextureHandle t = s.renderer().createTexture("test/quadrants", quadrants());
    Overlay overlay([&](Renderer2D& r) {
        // The quad is 7216 by 6704 pixels, and its middle, -3000 + 3608 = 608 across and -3000 +
        // 3352 = 352 down, is the middle of the screen. Turning it about that point keeps the four
        // quarters meeting there.
        Quad turned = quad(t, {-3000, -3000, 6000 + WIDTH, 6000 + HEIGHT});
        turned.rotation = 90;
        r.drawQuad(turned);
    });
    const Image frame = s.frame();
    // The screen lies in the middle of the turned picture, where its four quarters meet.
    EXPECT_TRUE(near(frame.pixel(WIDTH / 2 - 20, HEIGHT / 2 - 20), BLUE));
    EXPECT_TRUE(near(frame.pixel(WIDTH / 2 + 20, HEIGHT / 2 + 20), GREEN));
}

TEST(Renderer2D, MissingPictureGivesTheCheckerInsteadOfFailing) {
    RenderScene s;
    const TextureHandle t = s.renderer().loadTexture("sprites/not_there.png");
    EXPECT_TRUE(t.valid());
    // The handle is usable and marked as missing at the same time, so callers can draw with it
    // without a check of their own.
    EXPECT_TRUE(t.missing);
    Quad q = quad(t, {0, 0, 64, 64});
    // A part chosen for the real picture must not matter: the checker has to show up in the quad
    // all the same.
    q.source = {500, 500, 10, 10};
    Overlay overlay([&](Renderer2D& r) { r.drawQuad(q); });
    EXPECT_TRUE(near(s.frame().pixel(2, 2), {255, 0, 255, 255}));
}

TEST(Renderer2D, PlacesTextInItsBoxByTheAlignments) {
    RenderScene s;
    TextStyle style;
    style.size = 32;
    style.color = Color::white();
    const Rect box{200, 200, 600, 200};
    // The expected places are worked out from this measured size. The limits below are wide
    // because the exact numbers depend on the font.
    const Vec2 size = s.renderer().measureText("Hopland", style);
    EXPECT_GT(size.x, 80);
    EXPECT_LT(size.x, 200);
    EXPECT_GT(size.y, 30);

    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float left, top;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, box.x, box.y},
        {TextAlign::Center, TextVerticalAlign::Middle, box.x + (box.width - size.x) / 2,
         box.y + (box.height - size.y) / 2},
        {TextAlign::Right, TextVerticalAlign::Bottom, box.x + box.width - size.x,
         box.y + box.height - size.y},
    };
    for (const Case& c : cases) {
        style.align = c.align;
        style.verticalAlign = c.vertical;
        // Made anew in each pass and gone at its end, so a frame holds the text of one case only.
        Overlay overlay([&](Renderer2D& r) { r.drawText("Hopland", box, style); });
        const Rect ink = brightArea(s.frame());
        // Glyphs may start and end a few pixels off the measured box, hence the tolerance of 4. In
        // height the ink only has to stay within the line, which has room above and below the
        // letters.
        EXPECT_NEAR(ink.x, c.left, 4);
        EXPECT_NEAR(ink.x + ink.width, c.left + size.x, 4);
        EXPECT_GE(ink.y, c.top);
        EXPECT_LE(ink.y + ink.height, c.top + size.y + 1);
    }
}

TEST(Renderer2D, KeepsLineBreaksAndWrapsAtTheBoxWidth) {
    RenderScene s;
    TextStyle style;
    style.size = 20;
    const Vec2 one = s.renderer().measureText("a b", style);
    EXPECT_FLOAT_EQ(s.renderer().measureText("a\nb\nc", style).y, 3 * one.y);
    style.wrap = true;
    const Vec2 wrapped = s.renderer().measureText("alpha beta gamma delta", style, 130);
    // The width must keep to the limit of 130, and the height of at least two lines proves that
    // the text was broken and not just cut.
    EXPECT_LE(wrapped.x, 130);
    EXPECT_GE(wrapped.y, 2 * one.y);
}

TEST(Renderer2D, OutlineAndShadowDrawAroundTheGlyphs) {
    RenderScene s;
    TextStyle style;
    style.size = 40;
    style.color = Color::black();
    // The style is captured by reference, so the changes made below take effect in the next frame
    // without a new overlay.
    Overlay overlay([&](Renderer2D& r) { r.drawText("H", {100, 100, 200, 100}, style); });
    // Black text on the black background leaves nothing bright, so bright pixels found later must
    // come from the outline or the shadow.
    EXPECT_EQ(brightArea(s.frame()), Rect{});
    style.outline = 2;
    style.outlineColor = Color::white();
    EXPECT_NE(brightArea(s.frame()), Rect{});
    // The outline is switched off again so that only the shadow can make the last check pass.
    style.outline = 0;
    style.shadowOffset = {3, 3};
    style.shadowColor = Color::white();
    EXPECT_NE(brightArea(s.frame()), Rect{});
}
