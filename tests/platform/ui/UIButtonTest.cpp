/*
 * Checks that a button turns pointer events into clicks and that its look follows its state.
 * `ButtonWorld` offers one button and a controller whose Receiver journals the messages it gets.
 * Tests queue presses, drags and releases for finger 0 and then step a frame, since the queued
 * events are handled in `run`. The drawing test reads pixels of a rendered frame instead, where a
 * canvas unit is one pixel.
 */
#include "UiFixture.hpp"

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <algorithm>

namespace {
constexpr Vec2 CENTRE{608, 352};
constexpr Vec2 OUTSIDE{100, 100};

/// A white button of 200 × 80 in the middle of the canvas, and a controller to send messages to.
struct ButtonWorld : UiWorld {
    using UiWorld::UiWorld;

    RectTransform& rect =
        element("RestartButton", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80}});
    UIImage& image = rect.gameObject().addComponent<UIImage>();
    UIButton& ui = rect.gameObject().addComponent<UIButton>();
    GameObject& controller = GameObject::create("GameMenusController");
    Receiver& menus = controller.addComponent<Receiver>(journal, "menus").operation("RestartLevel");

    // Press and release are handled in one frame, so the held look cannot be seen after this;
    // tests of that look queue the two separately.
    void tap(Vec2 at) {
        screen.press(0, at);
        screen.release(0, at);
        run();
    }
};

/// How strongly red the reddest pixel of the rectangle is: red minus green.
int reddest(const Image& frame, const Rect& box) {
    // The lowest a difference can be. White and grey count as 0 whatever their brightness, which
    // leaves the red label to decide the result.
    int best = -255;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
            best = std::max(best, frame.pixel(x, y).r - frame.pixel(x, y).g);
    return best;
}
} // namespace

TEST(UIButtonClick, AClickCallsTheActionsAndSendsTheMessage) {
    ButtonWorld w;
    int clicks = 0;
    w.ui.onClick([&] { ++clicks; });
    w.ui.onClick(w.controller, "RestartLevel");
    w.tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.take(), (Journal{"menus.RestartLevel"}));
}

TEST(UIButtonClick, ReleasingOffTheButtonIsNoClick) {
    ButtonWorld w;
    w.ui.onClick(w.controller, "RestartLevel");
    w.screen.press(0, CENTRE);
    w.screen.drag(0, OUTSIDE);
    w.screen.release(0, OUTSIDE);
    w.run();
    EXPECT_TRUE(w.take().empty());
}

TEST(UIButtonClick, LooksPressedOnlyWhileHeldAndOverIt) {
    ButtonWorld w;
    w.screen.press(0, CENTRE);
    w.run();
    EXPECT_TRUE(w.ui.isPressed());
    EXPECT_EQ(w.ui.look(), w.ui.pressedColor);
    // The finger stays down while off the button, so coming back makes it look pressed again
    // without a new press.
    w.screen.drag(0, OUTSIDE);
    w.run();
    EXPECT_FALSE(w.ui.isPressed());
    w.screen.drag(0, CENTRE);
    w.run();
    EXPECT_TRUE(w.ui.isPressed());
    w.screen.release(0, CENTRE);
    w.run();
    EXPECT_EQ(w.ui.look(), w.ui.normalColor);
}

TEST(UIButtonClick, ANonInteractableButtonIgnoresPressesUntilMadeInteractable) {
    ButtonWorld w;
    w.ui.onClick(w.controller, "RestartLevel");
    w.ui.setInteractable(false);
    w.screen.press(0, CENTRE);
    w.run();
    EXPECT_FALSE(w.ui.isPressed());
    EXPECT_EQ(w.ui.look(), w.ui.disabledColor);
    w.screen.release(0, CENTRE);
    w.run();
    EXPECT_TRUE(w.take().empty());

    w.ui.setInteractable(true);
    w.tap(CENTRE);
    EXPECT_EQ(w.take(), (Journal{"menus.RestartLevel"}));
}

TEST(UIButtonClick, ANonInteractableButtonAndItsLabelAreDrawnGreyed) {
    ButtonWorld w(true);
    RectTransform& label = w.element("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &w.rect);
    UIText& text = label.gameObject().addComponent<UIText>("RESTART");
    text.setColor({1, 0, 0, 1});
    text.setAlignment(TextAlign::Center);
    text.setVerticalAlignment(TextVerticalAlign::Middle);
    w.ui.setInteractable(false);
    w.run();
    Image frame = w.frame();
    // White times grey 0.78 at alpha 0.5, over the black screen.
    const Rgba corner = frame.pixel(510, 314);
    // The pixel lies two units inside the button's corner at (508, 312), clear of the centred
    // label.
    EXPECT_NEAR(corner.r, 100, 3);
    EXPECT_NEAR(corner.g, 100, 3);
    EXPECT_NEAR(corner.b, 100, 3);
    // Label red with the same grey and alpha over the button gives about 149 red and 50 green, a
    // difference near 99; untinted red would give 255.
    EXPECT_LT(reddest(frame, w.rect.canvasRect()), 120);

    w.ui.setInteractable(true);
    w.run();
    frame = w.frame();
    EXPECT_EQ(frame.pixel(510, 314), (Rgba{255, 255, 255, 255}));
    EXPECT_GT(reddest(frame, w.rect.canvasRect()), 240);
}
