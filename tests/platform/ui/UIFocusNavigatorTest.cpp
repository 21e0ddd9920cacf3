#include "UiFixture.hpp"

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIClip.hpp"
#include "platform/ui/UIFocusFrame.hpp"
#include "platform/ui/UIFocusNavigator.hpp"

#include <vector>

namespace {
/// A screen with a navigator and a 3 × 2 grid of 100 × 60 buttons 200 apart, "b0" top-left to "b5"
/// bottom-right, each journalling its clicks.
struct FocusWorld {
    explicit FocusWorld(bool render = false) : screen(render) {
        engine.setFrontEnd(&screen);
        // Whether keys are in use is kept for the whole process; a tap starts each test without.
        screen.press(0, {1, 1});
        screen.release(0, {1, 1});
    }

    Journal journal;
    Engine engine;
    ScriptedScreen screen;
    // The canvas, menu, navigator and grid are initialised in this order, each built on an earlier
    // one.
    Canvas& canvas = GameObject::create("Canvas").addComponent<Canvas>();
    RectTransform& menu = fill("Menu", canvas.gameObject());
    UIFocusNavigator& navigator = menu.gameObject().addComponent<UIFocusNavigator>();
    std::vector<UIButton*> grid = makeGrid(menu.gameObject(), "b");

    static RectTransform& fill(const std::string& name, GameObject& parent) {
        RectTransform& rect = RectTransform::create(name, &parent);
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        return rect;
    }
    UIButton& button(const std::string& name, GameObject& parent, Vec2 at) {
        RectTransform& rect = RectTransform::create(name, &parent);
        // Anchors and pivot stay at their centred defaults, so `at` is an offset from the parent's
        // centre with y up.
        rect.setAnchoredPosition(at);
        rect.setSizeDelta({100, 60});
        rect.gameObject().addComponent<UIImage>().setColor({0.2f, 0.4f, 0.9f, 1});
        auto& b = rect.gameObject().addComponent<UIButton>();
        b.onClick([this, name] { journal.push_back(name); });
        return b;
    }
    std::vector<UIButton*> makeGrid(GameObject& parent, const std::string& prefix) {
        std::vector<UIButton*> out;
        // Columns lie at x -200, 0 and 200, rows at y 60 and -60. For i = 4, 4 % 3 = 1 gives the
        // middle of the lower row: (0, -60).
        for (int i = 0; i < 6; ++i)
            out.push_back(&button(prefix + std::to_string(i), parent,
                                  {-200.0f + 200.0f * static_cast<float>(i % 3), i < 3 ? 60.0f : -60.0f}));
        return out;
    }
    // One frame runs with the key down and one with it up, so that pressing the same key again is
    // a new press.
    void press(Key key) {
        screen.key(key);
        engine.runFrames(1);
        screen.key(key, false);
        engine.runFrames(1);
    }
    void presses(std::initializer_list<Key> keys) {
        for (Key key : keys)
            press(key);
    }
    std::string focusName() {
        UIButton* b = navigator.focused();
        return b ? b->gameObject().name() : "none";
    }
    Journal take() {
        Journal out;
        out.swap(journal);
        return out;
    }
};

// Tells the yellow frame from the blue buttons, whose red is only about 51.
bool isFrameBand(Rgba p) {
    return p.r > 200 && p.g > 160 && p.b < 120;
}
} // namespace

TEST(UIFocusNavigator, ArrowsMoveAlongRowsAndColumnsAndStopAtTheEdges) {
    FocusWorld w;
    w.engine.runFrames(2);
    EXPECT_EQ(w.focusName(), "b0") << "the top-left button is first";
    EXPECT_FALSE(w.navigator.frameShown()) << "no frame before any key";
    w.press(Key::Right);
    EXPECT_EQ(w.focusName(), "b0") << "the first key only shows the focus";
    EXPECT_TRUE(w.navigator.frameShown());
    struct Case {
        Key key;
        const char* after;
    };
    // The first key was spent on showing the frame, so the walk starts at b0. A repeated key at an
    // edge stays put; nothing wraps round to the other side.
    const Case walk[] = {{Key::Right, "b1"}, {Key::Right, "b2"}, {Key::Right, "b2"}, {Key::Down, "b5"},
                         {Key::Down, "b5"},  {Key::Left, "b4"},  {Key::Up, "b1"},    {Key::Up, "b1"}};
    for (const Case& c : walk) {
        w.press(c.key);
        EXPECT_EQ(w.focusName(), c.after);
    }
    EXPECT_TRUE(w.take().empty()) << "moving clicks nothing";
}

TEST(UIFocusNavigator, ReturnAndSpaceClickTheFocusedButtonEscapeRunsTheBackAction) {
    FocusWorld w;
    int backs = 0;
    w.navigator.onBack([&] { ++backs; });
    w.navigator.setFirstSelected(w.grid[4]);
    w.engine.runFrames(2);
    // Return clicks b4 even as the first key; unlike an arrow it is not spent on showing the
    // focus. Right then moves at once to b5.
    w.presses({Key::Return, Key::Right, Key::Space, Key::Escape, Key::Back});
    EXPECT_EQ(w.take(), (Journal{"b4", "b5"}));
    EXPECT_EQ(backs, 2);
    // From b5, b2 is 120 away and b4 is 200, so b2 is the nearest; the same key press then clicks
    // it.
    w.grid[5]->setInteractable(false);
    w.press(Key::Return);
    EXPECT_EQ(w.focusName(), "b2") << "a button that stops taking presses loses the focus to the nearest";
    EXPECT_EQ(w.take(), (Journal{"b2"}));
}

TEST(UIFocusNavigator, SkipsButtonsThatAreHiddenOffTheCanvasOrOutsideAClip) {
    FocusWorld w;
    w.grid[1]->gameObject().setActive(false);
    // At x 700 the button spans 650 to 750, beyond the canvas edge at 608.
    w.grid[2]->gameObject().getComponent<RectTransform>()->setAnchoredPosition({700, 60});
    auto& clip = w.menu.gameObject().addComponent<UIClip>();
    // Point anchors make the size delta the real size; on the stretched anchors 1216 × 400 would
    // be added to the parent's size.
    w.menu.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    w.menu.setSizeDelta({1216, 400});
    // Spans y -280 to -220: below the clip's edge at -200, yet still on the canvas, which reaches
    // to -352.
    w.grid[3]->gameObject().getComponent<RectTransform>()->setAnchoredPosition({-200, -250});
    w.engine.runFrames(2);
    std::vector<std::string> names;
    for (UIButton* b : w.navigator.focusableButtons())
        names.push_back(b->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"b0", "b4", "b5"}));
    clip.setEnabled(false);
    EXPECT_EQ(w.navigator.focusableButtons().size(), 4u) << "without the clip b3 shows again";
}

TEST(UIFocusNavigator, AFocusThatSlidesAwayGoesToTheButtonNowAtItsPlace) {
    FocusWorld w;
    RectTransform& page2 = FocusWorld::fill("Page2", w.menu.gameObject());
    page2.setAnchoredPosition({1216, 0});
    w.makeGrid(page2.gameObject(), "p");
    w.engine.runFrames(2);
    // The first Down only shows the focus on b0, the second goes to b3 and Right to b4.
    w.presses({Key::Down, Key::Down, Key::Right});
    EXPECT_EQ(w.focusName(), "b4");
    // Page2 is a child of the menu, so its offset of 1216 cancels the menu's -1216 and p4 lands
    // where b4 was.
    w.menu.setAnchoredPosition({-1216, 0});
    page2.setAnchoredPosition({1216, 0});
    w.engine.runFrames(1);
    EXPECT_EQ(w.focusName(), "p4");
}

TEST(UIFocusNavigator, TheScreenEnabledLastTakesTheKeysAndGivesThemBackWhenHidden) {
    FocusWorld w;
    RectTransform& dialog = FocusWorld::fill("Dialog", w.canvas.gameObject());
    auto& dialogNavigator = dialog.gameObject().addComponent<UIFocusNavigator>();
    UIButton& ok = w.button("ok", dialog.gameObject(), {0, -250});
    ok.onClick([&] { dialog.gameObject().setActive(false); });
    dialog.gameObject().setActive(false);
    w.grid[0]->onClick([&] { dialog.gameObject().setActive(true); });
    w.engine.runFrames(2);

    w.press(Key::Return);
    EXPECT_EQ(UIFocusNavigator::listening(), &dialogNavigator);
    EXPECT_EQ(w.take(), (Journal{"b0"})) << "the key that opened the dialog does not press its button";
    w.presses({Key::Right, Key::Return});
    EXPECT_EQ(w.take(), (Journal{"ok"}));
    EXPECT_EQ(UIFocusNavigator::listening(), &w.navigator);
    // The menu kept its focus on b0 while the dialog was up, so Right goes to b1.
    w.presses({Key::Right, Key::Return});
    EXPECT_EQ(w.take(), (Journal{"b1"}));
}

TEST(UIFocusNavigator, TheFrameIsDrawnAroundTheFocusUntilAPointerPress) {
    FocusWorld w(true);
    w.engine.runFrames(2);
    // As the first key it only shows the frame, which therefore surrounds b0 and not b3.
    w.press(Key::Down);
    // b0's rectangle is 100 × 60 at (358, 262) from the top-left; the frame lies just outside it.
    EXPECT_TRUE(isFrameBand(w.screen.headless().lastFrame().pixel(353, 290)));
    EXPECT_FALSE(isFrameBand(w.screen.headless().lastFrame().pixel(353, 240))) << "above the frame";
    w.screen.press(0, {20, 20});
    w.screen.release(0, {20, 20});
    w.engine.runFrames(1);
    EXPECT_FALSE(w.navigator.frameShown());
    EXPECT_FALSE(UIFocusNavigator::keysInUse());
    EXPECT_FALSE(isFrameBand(w.screen.headless().lastFrame().pixel(353, 290)));
}
