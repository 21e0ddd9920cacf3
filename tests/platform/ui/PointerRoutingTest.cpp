/*
 * Checks which element receives each pointer event and in what order, using controls whose
 * Recorders write to one shared journal. Presses, drags and releases are queued per finger on the
 * scripted screen and handled in the next `run`; `take` then returns what was recorded. Pointer
 * positions count from the top-left with y down, while the pad's recorded positions count from its
 * pivot with y up. Each finger has its own pressed element and its own hovered element, and the
 * two can differ once it slides.
 */
#include "UiFixture.hpp"

#include "platform/ui/PointerEventSystem.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
/// The in-level controls: a pad in the lower-left corner and buttons A and B in the lower-right.
struct Controls : UiWorld {
    // The centres of the three controls in pointer units on the 1216 × 704 canvas; they must
    // follow the placements below. A sits 216 left of and 104 above the bottom-right corner: (1216
    // - 216, 704 - 104) = (1000, 600).
    static constexpr Vec2 PAD{150, 554};
    static constexpr Vec2 A{1000, 600};
    static constexpr Vec2 B{1120, 560};

    RectTransform& pad = control("pad", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {200, 200}}, true);
    RectTransform& a = control("A", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-216, 104}, {100, 100}});
    RectTransform& b = control("B", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-96, 144}, {100, 100}});

    // The image gives a press something to hit and the Recorder handles it; `withLocal` adds the
    // local position to the entries. A control made later lies over earlier ones.
    RectTransform& control(const std::string& name, const Placement& at, bool withLocal = false) {
        RectTransform& rect = element(name, at);
        rect.gameObject().addComponent<UIImage>();
        rect.gameObject().addComponent<Recorder>(journal, name, withLocal);
        return rect;
    }
};
} // namespace

TEST(PointerRouting, OneFingerHoldsThePadWhileAnotherPressesAndReleasesAButton) {
    Controls w;
    w.screen.press(0, {100, 554});
    w.run();
    EXPECT_EQ(w.take(), (Journal{"pad.enter(-50,0)", "pad.down(-50,0)"}));

    w.screen.press(1, Controls::A);
    w.screen.drag(0, {220, 554});
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.enter", "A.down", "pad.drag(70,0)"}));
    EXPECT_EQ(PointerEventSystem::pressedBy(0), &w.pad);
    EXPECT_EQ(PointerEventSystem::pressedBy(1), &w.a);

    w.screen.release(1, Controls::A);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.up", "A.click", "A.exit"}));

    // The pad reaches from 454 to 654 in y, so 650 is still on it and the release counts as a
    // click; local y is 554 - 650 = -96.
    w.screen.drag(0, {230, 650});
    w.screen.release(0, {230, 650});
    w.run();
    EXPECT_EQ(w.take(),
              (Journal{"pad.drag(80,-96)", "pad.up(80,-96)", "pad.click(80,-96)", "pad.exit(80,-96)"}));
    EXPECT_EQ(PointerEventSystem::pressedBy(0), nullptr);
}

TEST(PointerRouting, SlidingFromOneButtonOntoAnotherEntersItAndReleasesTheFirst) {
    Controls w;
    w.screen.press(1, Controls::A);
    w.run();
    w.take();

    // This point is in the gap between A, which ends at x 1050, and B, which starts at 1070. A is
    // left there but still gets the drags, as it holds the press.
    w.screen.drag(1, {1060, 580});
    w.screen.drag(1, Controls::B);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.exit", "A.drag", "B.enter", "A.drag"}));
    EXPECT_EQ(PointerEventSystem::hoveredBy(1), &w.b);

    // The release goes to the pressed element, not to the one under the finger; as those differ
    // there is no click, and B only sees the finger leave.
    w.screen.release(1, Controls::B);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.up", "B.exit"}));
}

TEST(PointerRouting, AFingerPressedOutsideEveryControlEntersTheOnesItSlidesOnto) {
    Controls w;
    // Nothing lies at this point, so the finger has no pressed element and B gets no down, drag or
    // up.
    w.screen.press(2, {608, 352});
    w.screen.drag(2, Controls::B);
    w.screen.release(2, Controls::B);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"B.enter", "B.exit"}));
}

TEST(PointerRouting, APressOfAFingerStillDownReleasesItFirstWithoutAClick) {
    Controls w;
    // Its release was lost; even over the same button that makes no click.
    w.screen.press(0, Controls::A);
    w.screen.press(0, Controls::A);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.enter", "A.down", "A.up", "A.exit", "A.enter", "A.down"}));
}

TEST(PointerRouting, TheTopMostElementTakesThePress) {
    Controls w;
    // Later siblings lie over earlier ones; a higher canvas over a lower one.
    w.control("cover", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {50, 50}});
    w.screen.press(0, Controls::PAD);
    w.screen.release(0, Controls::PAD);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"cover.enter", "cover.down", "cover.up", "cover.click", "cover.exit"}));

    Canvas& overlay = GameObject::create("Overlay").addComponent<Canvas>();
    overlay.setSortOrder(1);
    RectTransform& ad = RectTransform::create("ad", &overlay.gameObject());
    ad.setAnchors({0, 0}, {1, 1});
    ad.setSizeDelta({0, 0});
    ad.gameObject().addComponent<UIImage>();
    ad.gameObject().addComponent<Recorder>(w.journal, "ad");
    w.screen.press(0, Controls::PAD);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"ad.enter", "ad.down"}));
}

TEST(PointerRouting, APanelWithoutHandlersBlocksWhatLiesBelowIt) {
    Controls w;
    RectTransform& pause = w.element("PauseScreen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    pause.gameObject().addComponent<UIImage>();
    // The screen's image is hit first and no handler is found for it, so the press ends there
    // instead of reaching the pad behind.
    w.screen.press(0, Controls::PAD);
    w.run();
    EXPECT_TRUE(w.take().empty());
    EXPECT_EQ(PointerEventSystem::pressedBy(0), nullptr);
}

TEST(PointerRouting, PressesPassThroughLabelsAndHiddenElementsAndReachTheHandlerAbove) {
    Controls w;
    RectTransform& label = w.element("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &w.a);
    label.gameObject().addComponent<UIText>("A");
    RectTransform& icon = w.element("Icon", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &w.a);
    icon.gameObject().addComponent<UIImage>();
    RectTransform& hidden = w.control("hidden", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-216, 104}, {100, 100}});
    hidden.gameObject().setActive(false);

    // The icon is the top-most hit but has no handler, so the press climbs to its parent A. The
    // hidden control has A's placement and lies later, so it would take the press if it were
    // active.
    w.screen.press(0, Controls::A);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.enter", "A.down"}));
    EXPECT_EQ(PointerEventSystem::pressedBy(0), &w.a);
}

TEST(PointerRouting, DisabledHandlersAndInactiveElementsGetNothing) {
    Controls w;
    w.screen.press(0, Controls::A);
    w.run();
    w.take();
    w.a.gameObject().getComponent<Recorder>()->setEnabled(false);
    w.screen.release(0, Controls::A);
    w.run();
    EXPECT_TRUE(w.take().empty());

    w.screen.press(0, Controls::B);
    w.run();
    w.b.gameObject().setActive(false);
    w.take();
    w.screen.release(0, Controls::B);
    w.run();
    EXPECT_TRUE(w.take().empty());
}

TEST(PointerRouting, AnElementRemovedWhileHeldIsForgotten) {
    Controls w;
    w.screen.press(0, Controls::A);
    w.run();
    destroy(&w.a.gameObject());
    // One frame lets the removal take effect; after it the finger is down with no pressed element,
    // so B sees only enter and exit.
    w.run();
    EXPECT_EQ(PointerEventSystem::pressedBy(0), nullptr);
    w.take();
    w.screen.drag(0, Controls::B);
    w.screen.release(0, Controls::B);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"B.enter", "B.exit"}));
}

TEST(PointerRouting, HandlersRunInTheInputStepBeforeUpdates) {
    Controls w;
    struct Watcher : Behaviour {
        Journal* journal;
        explicit Watcher(Journal& j) : journal(&j) {}
        void update() override { journal->push_back("update"); }
    };
    w.element("Watcher", {}).gameObject().addComponent<Watcher>(w.journal);
    w.run();
    // Drops the first frame's own `update` entry.
    w.take();
    w.screen.press(0, Controls::A);
    w.run();
    EXPECT_EQ(w.take(), (Journal{"A.enter", "A.down", "update"}));
}
