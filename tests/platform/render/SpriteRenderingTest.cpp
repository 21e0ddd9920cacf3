#include "RenderScene.hpp"

#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Renderer2D.hpp"
#include "support/CapturedLog.hpp"

#include <algorithm>

using namespace rendertest;

namespace {
// Counts the matching pixels of a single row, which for a solid sprite gives its width on screen.
int countMatching(const Image& frame, int row, Rgba color) {
    int n = 0;
    for (int x = 0; x < frame.width(); ++x)
        n += close(frame.pixel(x, row), color) ? 1 : 0;
    return n;
}
} // namespace

TEST(SpriteRendering, DrawsTheSpriteWhereTheCameraShowsItsPosition) {
    RenderScene s;
    s.place(s.solid("red", RED), {3, 2, 0});
    Image frame = s.frame();
    ASSERT_EQ(frame.width(), WIDTH);
    ASSERT_EQ(frame.height(), HEIGHT);
    EXPECT_TRUE(near(s.at(frame, {3, 2}), RED));
    // The sprite is one unit wide around x = 3, so it reaches from 2.5 to 3.5: 3.4 is inside and
    // 3.7 outside.
    EXPECT_TRUE(near(s.at(frame, {3.4f, 2.4f}), RED));
    EXPECT_TRUE(near(s.at(frame, {3.7f, 2}), BLACK));
    EXPECT_TRUE(near(s.at(frame, {0, 0}), BLACK));
    // One unit is 704 / 14 pixels of the screen at half height 7.
    const int row = static_cast<int>(s.camera->worldToScreenPoint({3, 2, 0}, {WIDTH, HEIGHT}).y);
    // That is about 50.3 pixels; the margin of 2 leaves room for how the edges fall on the pixel
    // grid.
    EXPECT_NEAR(countMatching(frame, row, RED), 704.0 / 14, 2);

    // With the camera straight in front of it, the sprite has to show up in the middle of the
    // screen.
    s.camera->transform().setPosition({3, 2, -10});
    frame = s.frame();
    EXPECT_TRUE(near(frame.pixel(WIDTH / 2, HEIGHT / 2), RED));
}

TEST(SpriteRendering, PlacesTheSpriteByItsPivot) {
    RenderScene s;
    // With its pivot in the bottom-left corner, the one-unit picture covers 1 to 2 on both axes.
    // Centred on its position it would cover 0.5 to 1.5, and the two black samples at 0.7 would be
    // green.
    s.place(s.sprite("corner", Image(32, 32, GREEN), {0, 0}), {1, 1, 0});
    const Image frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {1.5f, 1.5f}), GREEN));
    EXPECT_TRUE(near(s.at(frame, {0.7f, 1.5f}), BLACK));
    EXPECT_TRUE(near(s.at(frame, {1.5f, 0.7f}), BLACK));
}

// The four colours are those expected on screen after flips and turns, not those of the picture's
// own corners. The name becomes part of the test's name, so it has to be unique and hold no
// spaces.
struct OrientationCase {
    const char* name;
    bool flipX;
    bool flipY;
    Vec3 euler;
    Rgba topLeft, topRight, bottomLeft, bottomRight;
};

class SpriteOrientation : public ::testing::TestWithParam<OrientationCase> {};

// The points half a unit from the origin on both axes fall one into each quarter, so a wrong flip
// or turn swaps at least two colours.
TEST_P(SpriteOrientation, ShowsEachQuarterOfThePictureWhereExpected) {
    const OrientationCase c = GetParam();
    RenderScene s;
    SpriteRenderer& r = s.place(s.sprite("quadrants", quadrants()), {0, 0, 0});
    r.setFlipX(c.flipX);
    r.setFlipY(c.flipY);
    r.transform().setLocalEulerAngles(c.euler);
    const Image frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {-0.5f, 0.5f}), c.topLeft)) << "top left";
    EXPECT_TRUE(near(s.at(frame, {0.5f, 0.5f}), c.topRight)) << "top right";
    EXPECT_TRUE(near(s.at(frame, {-0.5f, -0.5f}), c.bottomLeft)) << "bottom left";
    EXPECT_TRUE(near(s.at(frame, {0.5f, -0.5f}), c.bottomRight)) << "bottom right";
}

// A half turn about Y shows the sprite from behind, which looks the same as a flip in X, so the
// two together cancel out. This also shows that the back of a sprite is drawn. Positive turns
// about Z go counter-clockwise: at 90 degrees the green top right quarter moves to the top left,
// and the red top left one to the bottom left.
INSTANTIATE_TEST_SUITE_P(
    SpriteRendering, SpriteOrientation,
    ::testing::Values(
        OrientationCase{"AsDrawn", false, false, {0, 0, 0}, RED, GREEN, BLUE, YELLOW},
        OrientationCase{"FlippedX", true, false, {0, 0, 0}, GREEN, RED, YELLOW, BLUE},
        OrientationCase{"FlippedY", false, true, {0, 0, 0}, BLUE, YELLOW, RED, GREEN},
        OrientationCase{"FlippedBoth", true, true, {0, 0, 0}, YELLOW, BLUE, GREEN, RED},
        OrientationCase{"MirroredByAHalfTurnAboutY", false, false, {0, 180, 0}, GREEN, RED, YELLOW, BLUE},
        OrientationCase{"FlippedAndMirrored", true, false, {0, 180, 0}, RED, GREEN, BLUE, YELLOW},
        OrientationCase{"HalfTurnAboutZ", false, false, {0, 0, 180}, YELLOW, BLUE, GREEN, RED},
        OrientationCase{"QuarterTurnAboutZ", false, false, {0, 0, 90}, GREEN, YELLOW, RED, BLUE}),
    [](const auto& info) { return std::string(info.param.name); });

// The parent's half turn takes the child from local x = 2 to world x = -2 and mirrors its picture
// as well, so green is now left of red. Nothing may be left at x = 2.
TEST(SpriteRendering, ChildOfAMirroredParentIsDrawnMirroredOnTheOtherSide) {
    RenderScene s;
    GameObject& parent = GameObject::create("Parent");
    parent.transform().setLocalEulerAngles({0, 180, 0});
    GameObject& child = GameObject::create("Child", &parent);
    child.transform().setLocalPosition({2, 0, 0});
    child.addComponent<SpriteRenderer>(s.sprite("quadrants", quadrants()));
    const Image frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {-2.5f, 0.5f}), GREEN));
    EXPECT_TRUE(near(s.at(frame, {-1.5f, 0.5f}), RED));
    EXPECT_TRUE(near(s.at(frame, {2, 0}), BLACK));
}

// Settings for two overlapping sprites and the colour that must win where they overlap. The fields
// ending in A belong to the red sprite, those ending in B to the blue one.
struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    Rgba onTop;
};

class SpriteSorting : public ::testing::TestWithParam<SortCase> {};

// A (red) is made before B (blue); both cover the same place.
TEST_P(SpriteSorting, DrawsByLayerThenOrderThenDepthThenCreation) {
    const SortCase c = GetParam();
    testsupport::CapturedLog log;
    RenderScene s;
    SpriteRenderer& a = s.place(s.solid("red", RED), {0, 0, c.zA}, "A");
    SpriteRenderer& b = s.place(s.solid("blue", BLUE), {0, 0, c.zB}, "B");
    a.setSortingLayerName(c.layerA);
    a.setSortingOrder(c.orderA);
    b.setSortingLayerName(c.layerB);
    b.setSortingOrder(c.orderB);
    EXPECT_TRUE(near(s.at(s.frame(), {0, 0}), c.onTop));
}

// Each row lets one rule decide. Order 5 in Default still loses to order 0 in Foreground, since
// layers are compared first. A smaller z is nearer to the camera: with A at 1 and B at 0 blue
// wins, while A at -1 wins although it was made first. With everything equal, the later sprite
// covers the earlier one. In the last row the unknown layer ties with Default, so A's order of 1
// decides.
INSTANTIATE_TEST_SUITE_P(
    SpriteRendering, SpriteSorting,
    ::testing::Values(SortCase{"HigherOrderOnTop", "Default", 1, 0, "Default", 0, 0, RED},
                      SortCase{"LaterLayerBeatsOrder", "Default", 5, 0, "Foreground", 0, 0, BLUE},
                      SortCase{"BackgroundUnderDefault", "Background", 9, 0, "Default", 0, 0, BLUE},
                      SortCase{"NearerZOnTop", "Default", 0, 1, "Default", 0, 0, BLUE},
                      SortCase{"FartherZUnder", "Default", 0, -1, "Default", 0, 0, RED},
                      SortCase{"LaterMadeOnTop", "Default", 0, 0, "Default", 0, 0, BLUE},
                      SortCase{"UnknownLayerSortsAsDefault", "Nowhere", 1, 0, "Default", 0, 0, RED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteRendering, BlendsByTheTintsAlphaAndMultipliesItsColour) {
    RenderScene s;
    s.place(s.solid("white", WHITE), {-3, 0, 0}).setTint(Color::white().withAlpha(0.5f));
    s.place(s.solid("red", RED), {0, 0, 0});
    // Made after the red sprite at the same place, so it is drawn over it.
    s.place(s.solid("white", WHITE), {0, 0, 0}).setTint(Color::white().withAlpha(0.5f));
    s.place(s.solid("white", WHITE), {3, 0, 0}).setTint({1, 0, 0, 1});
    s.place(s.solid("white", WHITE), {6, 0, 0}).setTint(Color::clear());
    const Image frame = s.frame();
    // Half of white over black gives about 128 in each channel. Over red, the red channel stays at
    // 255 while the other two rise from 0 to about 128.
    EXPECT_TRUE(near(s.at(frame, {-3, 0}), {128, 128, 128, 255}, 3));
    EXPECT_TRUE(near(s.at(frame, {0, 0}), {255, 128, 128, 255}, 3));
    EXPECT_TRUE(near(s.at(frame, {3, 0}), RED));
    // A fully transparent tint must leave the background as it was.
    EXPECT_TRUE(near(s.at(frame, {6, 0}), BLACK));
}

TEST(SpriteRendering, MissingSpriteDrawsAMagentaCheckerAndLogsOnce) {
    testsupport::CapturedLog log;
    RenderScene s;
    s.place(SpriteAtlas::find("no_such_sprite"), {0, 0, 0});
    s.place(SpriteAtlas::find("no_such_sprite"), {4, 0, 0});
    // Two sprites over two frames make four chances to log the missing name, yet one line is
    // expected.
    s.frame();
    const Image frame = s.frame();
    int magenta = 0;
    // Takes about ten samples across the sprite. Some fall on squares of the checker's other
    // colour, so the test asks for more than two magenta ones, not for all of them.
    for (float x = -0.45f; x < 0.5f; x += 0.1f)
        magenta += close(s.at(frame, {x, 0.2f}), {255, 0, 255, 255}) ? 1 : 0;
    EXPECT_GT(magenta, 2);
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& l) { return l.find("no_such_sprite") != std::string::npos; }),
        1);
}

TEST(SpriteRendering, SpriteOnAMissingPictureDrawsTheCheckerAndLogsOnce) {
    testsupport::CapturedLog log;
    RenderScene s;
    // Unlike the test before, the sprite itself is known to the atlas; it is the picture it names
    // that cannot be found.
    Sprite lost;
    lost.name = "lost";
    lost.texture = "sprites/no_such_sheet.png";
    lost.rect = {64, 0, 32, 32};
    s.place(SpriteAtlas::add(lost), {0, 0, 0});
    s.frame();
    const Image frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {-0.3f, 0.3f}), {255, 0, 255, 255}));
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& l) { return l.find("no_such_sheet.png") != std::string::npos; }),
        1);
}

TEST(SpriteVisibility, IsVisibleOnlyWhenShownInTheLastFrame) {
    // Runs with and without drawing, as visibility has to be worked out the same way when no
    // pixels are made.
    for (bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "drawing" : "not drawing");
        Engine engine;
        HeadlessFrontEnd frontEnd(WIDTH, HEIGHT, drawing);
        engine.setFrontEnd(&frontEnd);
        GameObject::create("Camera").addComponent<Camera>().setOrthographicSize(7);
        const Sprite* sprite = SpriteAtlas::find("no_such_sprite");
        auto make = [&](Vec3 at) -> SpriteRenderer& {
            GameObject& o = GameObject::create("S");
            o.transform().setPosition(at);
            return o.addComponent<SpriteRenderer>(sprite);
        };
        SpriteRenderer& inView = make({0, 0, 0});
        // This position and the next are 0.4 units apart, one on each side of the place where a
        // sprite stops touching the view, so the pair pins that limit down closely.
        SpriteRenderer& pastTheEdge = make({12.7f, 0, 0});
        SpriteRenderer& atTheEdge = make({12.3f, 0, 0});
        SpriteRenderer& disabled = make({0, 0, 0});
        disabled.setEnabled(false);
        SpriteRenderer& inactive = make({0, 0, 0});
        inactive.gameObject().setActive(false);
        // No frame has been run yet, so even a sprite in the middle of the view does not count as
        // visible.
        EXPECT_FALSE(inView.isVisible());
        engine.runFrame(1 / 60.0f);
        EXPECT_TRUE(inView.isVisible());
        EXPECT_TRUE(atTheEdge.isVisible());
        EXPECT_FALSE(pastTheEdge.isVisible());
        EXPECT_FALSE(disabled.isVisible());
        EXPECT_FALSE(inactive.isVisible());
        // The answer belongs to the last frame, so another frame has to run before the move shows.
        inView.transform().setPosition({-20, 0, 0});
        engine.runFrame(1 / 60.0f);
        EXPECT_FALSE(inView.isVisible());
    }
}

TEST(SpriteVisibility, BoundsFollowTheParentAndTheSpriteBetweenAsks) {
    RenderScene s;
    GameObject& parent = GameObject::create("Parent");
    SpriteRenderer& sprite = s.place(s.solid("small", RED), {1, 1, 0});
    sprite.transform().setParent(&parent.transform(), true);
    EXPECT_EQ(sprite.bounds(), (Rect{0.5f, 0.5f, 1, 1}));
    parent.transform().setPosition({2, 0, 0});
    EXPECT_EQ(sprite.bounds(), (Rect{2.5f, 0.5f, 1, 1}));
    sprite.setSprite(s.solid("large", RED, 64));
    EXPECT_EQ(sprite.bounds(), (Rect{2, 0, 2, 2}));
    parent.transform().setLocalEulerAngles({0, 0, 90});
    const Rect turned = sprite.bounds();
    // The child at (1, 1) from the parent turns to (-1, 1) from it.
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
}

TEST(SpriteRendering, ASpriteOnAMovingBodyIsDrawnAnEvenStepFurtherEveryFrame) {
    RenderScene s;
    SpriteRenderer& sprite = s.place(s.solid("red", RED), {-3, 0, 0});
    auto& body = sprite.gameObject().addComponent<Rigidbody2D>(BodyType::Kinematic);
    // 4 pixels of the world picture a frame, 4.8 a physics step.
    body.setVelocity({7.5f, 0});
    s.frame();
    s.frame();
    const int row = HEIGHT / 2;
    auto leftEdge = [&](const Image& frame) {
        for (int x = 0; x < frame.width(); ++x)
            if (close(frame.pixel(x, row), RED)) return x;
        return -1;
    };
    int last = leftEdge(s.frame());
    ASSERT_GE(last, 0);
    // A world-picture pixel is 704 / 448 screen pixels wide.
    constexpr float SCREEN_PER_PICTURE_PIXEL = 704.0f / 448;
    for (int frame = 0; frame < 12; ++frame) {
        const int edge = leftEdge(s.frame());
        EXPECT_NEAR(edge - last, 4 * SCREEN_PER_PICTURE_PIXEL, 1) << "frame " << frame;
        last = edge;
    }
}
