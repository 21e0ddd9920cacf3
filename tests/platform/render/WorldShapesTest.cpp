/*
 * Checks lines, particle bursts and text in the world by drawing them and looking for their
 * colour, and by asking for their state and bounds. Each test adds one component to a new object,
 * sets it up and then takes a frame or runs the engine for a number of frames. Game time moves on
 * as frames run, so the order of play, frames and checks decides what a burst looks like.
 */
#include "RenderScene.hpp"

#include "platform/render/LineRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/core/Time.hpp"

using namespace rendertest;

namespace {
// Looks at every second pixel in both directions, so the result is about a quarter of the real
// area. The wide tolerance lets in pixels whose colour is a little blended.
int countNear(const Image& frame, Rgba color) {
    int n = 0;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2)
            n += close(frame.pixel(x, y), color, 40) ? 1 : 0;
    return n;
}
} // namespace

TEST(LineRendering, DrawsABandThroughItsPoints) {
    RenderScene s;
    GameObject& o = GameObject::create("Line");
    o.transform().setPosition({0, 2, 0});
    LineRenderer& line = o.addComponent<LineRenderer>();
    line.setPositions({{-3, 0, 0}, {3, 0, 0}, {3, -3, 0}});
    line.setWidth(0.5f);
    line.setTint({1, 0, 0, 1});
    Image frame = s.frame();
    // Points are taken in world space at first, so the object's height of 2 does not move the
    // line. At a width of 0.5 the band reaches 0.25 to each side, which leaves y = 0.5 black.
    EXPECT_TRUE(near(s.at(frame, {0, 0}), RED));
    EXPECT_TRUE(near(s.at(frame, {3, -1.5f}), RED));
    EXPECT_TRUE(near(s.at(frame, {0, 0.5f}), BLACK));

    // Now the points count from the object, and the first stretch of the line moves up to y = 2.
    line.setUseWorldSpace(false);
    frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {0, 2}), RED));
    EXPECT_TRUE(near(s.at(frame, {0, 0}), BLACK));
}

TEST(ParticleBurst, LivesForItsLifetimeOfGameTime) {
    RenderScene s;
    GameObject& o = GameObject::create("Burst");
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    p.setColor({1, 1, 0, 1});
    p.setLifetime(0.5f);
    EXPECT_FALSE(p.isAlive());
    p.play();
    EXPECT_TRUE(p.isAlive());
    EXPECT_GT(countNear(s.frame(), YELLOW), 5);
    EXPECT_TRUE(p.isVisible());

    // With game time stopped, 60 frames pass without ageing the burst, though its lifetime is just
    // half a second.
    Time::setTimeScale(0);
    s.engine.runFrames(60);
    EXPECT_TRUE(p.isAlive());
    Time::setTimeScale(1);
    // 30 more frames are half a second, which together with the time already played uses up the
    // lifetime.
    s.engine.runFrames(30);
    EXPECT_FALSE(p.isAlive());
    EXPECT_EQ(countNear(s.frame(), YELLOW), 0);
    EXPECT_FALSE(p.isVisible());
}

TEST(ParticleBurst, FliesOutAndFallsWithGravity) {
    RenderScene s;
    GameObject& o = GameObject::create("Burst");
    o.transform().setPosition({0, 5, 0});
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    // Without speed of their own the particles stay together, and gravity alone moves them.
    p.setSpeed(0);
    p.setGravity(1);
    p.setLifetime(2);
    p.setBurstCount(4);
    p.play();
    s.engine.runFrames(30);
    // After half a second a still particle has fallen by 9.81 / 2 × 0.25 ≈ 1.23 units.
    s.frame();
    const Rect bounds = p.worldBounds(RenderView(*s.camera, nullptr));
    // The burst starts at height 5, so its middle is expected near 3.77.
    EXPECT_NEAR(bounds.center().y, 5 - 0.5f * 9.81f * 0.25f, 0.2f);
}

TEST(WorldText, DrawsItsTextAroundTheObject) {
    RenderScene s;
    GameObject& o = GameObject::create("Label");
    o.transform().setPosition({4, 3, 0});
    TextMesh& text = o.addComponent<TextMesh>();
    text.setText("2500");
    text.setFontSize(1);
    text.setTint({0, 1, 0, 1});
    const Image frame = s.frame();
    EXPECT_GT(countNear(frame, GREEN), 20);
    const Vec2 centre = s.camera->worldToScreenPoint({4, 3, 0}, {WIDTH, HEIGHT});
    // The two limits start at the wrong ends, so the first matching pixel sets both of them.
    int left = WIDTH, right = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            if (close(frame.pixel(x, y), GREEN, 60)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The margin of 8 pixels allows for digits that do not fill their space evenly on both sides.
    EXPECT_NEAR((left + right) / 2.0f, centre.x, 8);
    EXPECT_TRUE(text.isVisible());
}
