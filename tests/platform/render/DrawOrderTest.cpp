/*
 * Checks through the draw call count and sample pixels that the renderer joins sprites of one
 * texture only where this leaves the picture unchanged.
 */
#include "RenderScene.hpp"

#include "platform/render/Renderer2D.hpp"

using namespace rendertest;

// Red, blue, red in creation order; the world picture's stretch over the screen is one more call.
TEST(DrawOrder, GathersSameTexturedSpritesThatOverlapNothingInBetween) {
    RenderScene s;
    s.place(s.solid("red", RED), {-3, 0, 0});
    s.place(s.solid("blue", BLUE), {0, 0, 0});
    s.place(s.solid("red", RED), {3, 0, 0});
    const Image frame = s.frame();
    EXPECT_EQ(s.renderer().lastFrameStats().drawCalls, 3);
    EXPECT_TRUE(near(s.at(frame, {-3, 0}), RED));
    EXPECT_TRUE(near(s.at(frame, {0, 0}), BLUE));
    EXPECT_TRUE(near(s.at(frame, {3, 0}), RED));
}

TEST(DrawOrder, KeepsTheOrderWhereSpritesOverlap) {
    RenderScene s;
    s.place(s.solid("red", RED), {0, 0, 0});
    s.place(s.solid("blue", BLUE), {0, 0, 0});
    s.place(s.solid("red", RED), {0.3f, 0, 0});
    const Image frame = s.frame();
    // Red, blue and red stay three calls plus the stretch. Joining the reds would put blue on top
    // at x = 0.1, where the last red must show.
    EXPECT_EQ(s.renderer().lastFrameStats().drawCalls, 4);
    EXPECT_TRUE(near(s.at(frame, {-0.4f, 0}), BLUE));
    EXPECT_TRUE(near(s.at(frame, {0.1f, 0}), RED));
}
