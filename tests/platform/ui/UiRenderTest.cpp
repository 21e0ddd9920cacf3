/*
 * Draws small UI scenes with the headless renderer and checks single pixels of the finished frame,
 * whose origin is the top left with y growing downwards. Each test builds a world that renders,
 * places elements, runs a frame and only then reads the picture. Anchored positions have y growing
 * upwards, so an element hung from the top edge moves down with a negative y. Sample points mostly
 * sit on both sides of an expected edge, so a shift of one pixel is noticed.
 */
#include "UiFixture.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UIText.hpp"

namespace {
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Rgba RED_PIXEL{255, 0, 0, 255};
constexpr Rgba GREEN_PIXEL{0, 255, 0, 255};
constexpr Rgba BLUE_PIXEL{0, 0, 255, 255};
constexpr Rgba BLACK_PIXEL{0, 0, 0, 255};

// All three channels must pass 200, so white text counts while pure red, green or blue, with two
// channels at 0, does not.
bool bright(Rgba p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

/// Number of bright pixels in the rectangle of pixels [x0, x1) × [y0, y1).
int brightPixels(const Image& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += bright(frame.pixel(x, y));
    return count;
}

// Anchor and pivot are both the canvas's top left corner, so the box covers pixels x 10 to 109 and
// y 20 to 69.
const Placement TOP_LEFT_BOX{{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}};
} // namespace

TEST(UiRender, AnImageAndALabelShowWhereTheirRectanglesAre) {
    UiWorld w(true);
    w.panel("Image", TOP_LEFT_BOX, RED);
    // The canvas centre is (608, 352); 200 to the left and 100 up puts the top left corner at
    // (408, 252).
    RectTransform& box = w.element("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {-200, 100}, {400, 200}});
    UIText& label = box.gameObject().addComponent<UIText>("Score:\n200");
    label.setFontSize(40);
    w.run();

    const Image frame = w.frame();
    ASSERT_EQ(frame.width(), 1216);
    EXPECT_EQ(frame.pixel(10, 20), RED_PIXEL);
    EXPECT_EQ(frame.pixel(109, 69), RED_PIXEL);
    EXPECT_EQ(frame.pixel(110, 69), BLACK_PIXEL);
    EXPECT_EQ(frame.pixel(109, 70), BLACK_PIXEL);
    EXPECT_EQ(frame.pixel(9, 20), BLACK_PIXEL);

    // The label's box starts at (408, 252); its two lines stand one under the other, inside it.
    EXPECT_GT(brightPixels(frame, 408, 252, 808, 300), 50);
    EXPECT_GT(brightPixels(frame, 408, 300, 808, 350), 50);
    // Nothing may spill out above the box, over the full width of the frame.
    EXPECT_EQ(brightPixels(frame, 0, 240, 1216, 252), 0);
    // Two lines leave the lower part of the box empty down to its end at 252 + 200 = 452.
    EXPECT_EQ(brightPixels(frame, 408, 360, 808, 452), 0);
}

TEST(UiRender, TheUiIsDrawnOverTheWorld) {
    UiWorld w(true);
    GameObject::create("Main Camera").addComponent<Camera>().setBackgroundColor(BLUE);
    w.panel("Image", TOP_LEFT_BOX, RED);
    w.run();
    EXPECT_EQ(w.frame().pixel(50, 40), RED_PIXEL);
    EXPECT_EQ(w.frame().pixel(500, 400), BLUE_PIXEL);
}

TEST(UiRender, ChildrenAndLaterSiblingsAreDrawnOverAndHiddenElementsNotAtAll) {
    UiWorld w(true);
    RectTransform& parent = w.panel("Parent", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}}, BLUE);
    w.panel("Child", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100}}, GREEN, &parent);
    w.panel("Sibling", {{0, 1}, {0, 1}, {0, 1}, {50, 0}, {100, 100}}, RED);
    // Added last and 300 wide, it would turn all three sampled points green if it were drawn.
    w.panel("Hidden", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}}, GREEN).gameObject().setActive(false);
    w.run();
    const Image frame = w.frame();
    // At x 20 the child covers its parent, at 120 the sibling (50 to 149) does, and at 250 only
    // the parent is left.
    EXPECT_EQ(frame.pixel(20, 50), GREEN_PIXEL);
    EXPECT_EQ(frame.pixel(120, 50), RED_PIXEL);
    EXPECT_EQ(frame.pixel(250, 50), BLUE_PIXEL);
}

TEST(UiRender, CanvasesStackByTheirSortOrder) {
    UiWorld w(true);
    Canvas& overlay = GameObject::create("AdsCanvas").addComponent<Canvas>();
    overlay.setSortOrder(5);
    // Created last but sorted lowest, so creation order alone would put its blue on top and fail
    // the test.
    Canvas& under = GameObject::create("Background").addComponent<Canvas>();
    under.setSortOrder(-1);
    // Anchors at opposite corners with a zero size delta stretch the element over its whole
    // canvas.
    const Placement whole{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    w.panel("Screens", whole, GREEN);
    w.panel("Ad", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100}}, RED, &overlay);
    w.panel("Back", whole, BLUE, &under);
    w.run();
    EXPECT_EQ(w.frame().pixel(50, 50), RED_PIXEL);
    EXPECT_EQ(w.frame().pixel(500, 500), GREEN_PIXEL);
}

TEST(UiRender, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    UiWorld w(true);
    // A 30 × 30 picture of 10-pixel squares: red corners, green edges, a blue middle.
    Image picture(30, 30, GREEN_PIXEL);
    for (int x : {0, 20})
        for (int y : {0, 20})
            picture.fill(x, y, 10, 10, RED_PIXEL);
    picture.fill(10, 10, 10, 10, BLUE_PIXEL);
    // Stops the test here, since the next line goes through this pointer.
    ASSERT_NE(w.screen.headless().renderer(), nullptr);
    w.screen.headless().renderer()->createTexture("test_frame", picture);
    // The sprite names the texture registered just above, and its rectangle takes in the whole
    // picture.
    const Sprite* frameSprite = SpriteAtlas::add({"test_frame", "test_frame", {0, 0, 30, 30}});
    RectTransform& panel = w.element("Panel", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 60}});
    panel.gameObject().addComponent<UIImage>(frameSprite).setSliced({10, 10, 10, 10});
    w.run();
    const Image frame = w.frame();
    EXPECT_EQ(frame.pixel(5, 5), RED_PIXEL);
    EXPECT_EQ(frame.pixel(95, 55), RED_PIXEL);
    EXPECT_EQ(frame.pixel(50, 5), GREEN_PIXEL);
    EXPECT_EQ(frame.pixel(5, 30), GREEN_PIXEL);
    EXPECT_EQ(frame.pixel(50, 30), BLUE_PIXEL);
    // Tells slicing from plain stretching: with 10-pixel borders (15, 15) lies in the middle,
    // whereas stretching 30 × 30 to 100 × 60 would show picture point (4.5, 7.5), a red corner.
    EXPECT_EQ(frame.pixel(15, 15), BLUE_PIXEL);
}

TEST(UiRender, AProgressBarFillsItsShareFromTheLeft) {
    UiWorld w(true);
    RectTransform& slider = w.panel("Slider", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 20}}, BLUE);
    // Both anchors start at x 0 with no size of its own, so the width seen comes from the bar:
    // 0.25 of 400 fills pixels 0 to 99.
    RectTransform& fill = w.panel("Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, GREEN, &slider);
    UIProgressBar& bar = slider.gameObject().addComponent<UIProgressBar>();
    bar.setFill(&fill);
    bar.setValue(0.25f);
    w.run();
    EXPECT_EQ(w.frame().pixel(99, 10), GREEN_PIXEL);
    EXPECT_EQ(w.frame().pixel(100, 10), BLUE_PIXEL);

    // A value above the range is held at 1, which fills the track to its last pixel, 399.
    bar.setValue(7);
    w.run();
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_EQ(w.frame().pixel(399, 10), GREEN_PIXEL);
}

TEST(UiRender, AClipShowsAndHitsOnlyWhatLiesInsideIt) {
    UiWorld w(true);
    RectTransform& frame = w.element("Frame", {{0, 1}, {0, 1}, {0, 1}, {100, 0}, {200, 100}});
    frame.gameObject().addComponent<UIClip>();
    // Moved 100 left inside the frame, the pages span screen x 0 to 799, while the clip leaves
    // only 100 to 299 open.
    RectTransform& pages = w.panel("Pages", {{0, 1}, {0, 1}, {0, 1}, {-100, 0}, {800, 100}}, RED, &frame);
    pages.gameObject().addComponent<Recorder>(w.journal, "pages");
    w.run();
    EXPECT_EQ(w.frame().pixel(150, 50), RED_PIXEL);
    EXPECT_EQ(w.frame().pixel(50, 50), BLACK_PIXEL);
    EXPECT_EQ(w.frame().pixel(350, 50), BLACK_PIXEL);

    // Finger 0 lands on the pages' rectangle but outside the clip, so neither its press nor its
    // release is journalled; finger 1 at x 150 is inside.
    w.screen.press(0, {50, 50});
    w.screen.release(0, {50, 50});
    w.screen.press(1, {150, 50});
    w.run();
    EXPECT_EQ(w.take(), (Journal{"pages.enter", "pages.down"}));
}

TEST(UiRender, OnAWiderWindowEdgeAnchoredElementsStayAtTheEdges) {
    UiWorld w(true, 1408, 704);
    // Pinned to the bottom right corner, the image covers x 1308 to 1407, so 1307 is the first
    // pixel beside it.
    w.panel("Right", {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100}}, RED);
    w.run();
    EXPECT_EQ(w.frame().pixel(1407, 703), RED_PIXEL);
    EXPECT_EQ(w.frame().pixel(1307, 703), BLACK_PIXEL);
    EXPECT_EQ(w.canvas.canvasSize(), (Vec2{1408, 704}));
}
