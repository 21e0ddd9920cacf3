/*
 * Checks where rectangles land on the canvas and how screen points convert back into an element's
 * own coordinates. Anchors are fractions of the parent's rectangle with y up, the anchored
 * position moves the pivot from the anchor point, and the size is added to the span between the
 * anchors. Results of `canvasRect` count from the top-left with y down, so the vertical axis is
 * flipped. Unless a test refits it, the canvas is 1216 × 704.
 */
#include "UiFixture.hpp"

namespace {
struct AnchorCase {
    const char* name;
    // Anchor minimum, anchor maximum, pivot, anchored position and size delta, in that order.
    Placement at;
    Rect expected; ///< canvas units from the top-left, y down
};

// "centre" puts the pivot at (608, 352) and takes off half the size each way: 608 - 50 = 558, 352
// - 25 = 327. On a stretched axis the size is a difference from the span: the bar is 1216 - 20 =
// 1196 wide and the column 704 - 104 = 600 high.
const AnchorCase ANCHOR_CASES[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {558, 327, 100, 50}},
    {"centre, pivot bottom-left",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}},
     {608, 302, 100, 50}},
    {"top-left", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}}, {10, 20, 100, 50}},
    {"top-right, centred pivot", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -40}, {80, 80}}, {1116, 0, 80, 80}},
    {"bottom-left", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}}, {0, 654, 50, 50}},
    {"bottom-right", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 100}}, {1006, 594, 200, 100}},
    {"bar along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 60}}, {10, 0, 1196, 60}},
    {"column along the left", {{0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {40, -104}}, {30, 52, 40, 600}},
    {"whole canvas", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 1216, 704}},
};

struct OffsetCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    Vec2 offsetMin, offsetMax;
    Rect expected;
};

// `offsetMin` runs from the lower anchor to the lower-left corner, `offsetMax` from the upper
// anchor to the upper-right. In the first case the edges are left 10, right 1216 - 30 = 1186, top
// 40 and bottom 704 - 20 = 684, giving 1176 × 644.
const OffsetCase OFFSET_CASES[] = {
    {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {10, 40, 1176, 644}},
    {"stretched, pivot ignored", {0, 0}, {1, 1}, {0, 1}, {10, 20}, {-30, -40}, {10, 40, 1176, 644}},
    {"lower half", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 352, 1216, 352}},
    {"point anchor: offsets are the corners",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {-50, -10},
     {50, 10},
     {558, 342, 100, 20}},
};
} // namespace

TEST(RectTransformLayout, PointAndStretchedAnchorsPlaceTheRectangleOnTheCanvas) {
    UiWorld w;
    for (const AnchorCase& c : ANCHOR_CASES) {
        SCOPED_TRACE(c.name);
        expectRect(w.element(c.name, c.at).canvasRect(), c.expected);
    }
}

TEST(RectTransformLayout, EdgeOffsetsPlaceTheCornersFromTheAnchors) {
    UiWorld w;
    for (const OffsetCase& c : OFFSET_CASES) {
        SCOPED_TRACE(c.name);
        // Starts from another placement so that both setters have to replace it; reading back
        // shows that the second one left the first corner alone.
        RectTransform& rect = w.element(c.name, {c.anchorMin, c.anchorMax, c.pivot, {0, 0}, {100, 100}});
        rect.setOffsetMin(c.offsetMin);
        rect.setOffsetMax(c.offsetMax);
        expectRect(rect.canvasRect(), c.expected);
        EXPECT_EQ(rect.offsetMin(), c.offsetMin);
        EXPECT_EQ(rect.offsetMax(), c.offsetMax);
    }
}

TEST(RectTransformLayout, MovingBothHorizontalEdgesSlidesWithoutResizing) {
    // A row of world pages: both horizontal edge offsets go left by one page.
    UiWorld w;
    RectTransform& row = w.element("Row", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Between the two calls the row is 2016 wide; moving the right edge by the same 800 brings it
    // back to 1216.
    row.setOffsetMin({row.offsetMin().x - 800, row.offsetMin().y});
    row.setOffsetMax({row.offsetMax().x - 800, row.offsetMax().y});
    expectRect(row.canvasRect(), {-800, 0, 1216, 704});
}

TEST(RectTransformLayout, ChildrenArePlacedInTheirParentsRectangleAndScaledAboutItsPivot) {
    UiWorld w;
    RectTransform& panel = w.element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    RectTransform& corner = w.element("Corner", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}}, &panel);
    RectTransform& fill = w.element("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, &panel);
    expectRect(corner.canvasRect(), {418, 262, 50, 20});
    expectRect(fill.canvasRect(), {418, 262, 380, 180});

    // Scaling about the centred pivot moves the panel's left edge from 408 to 608 - 400 = 208. The
    // corner's inset of 10 doubles too: 208 + 20 = 228.
    panel.transform().setLocalScale({2, 2, 1});
    expectRect(panel.canvasRect(), {208, 152, 800, 400});
    expectRect(corner.canvasRect(), {228, 172, 100, 40});
}

TEST(RectTransformLayout, ChangingTheAnchoredXKeepsTheAnchoredY) {
    UiWorld w;
    RectTransform& restart =
        w.element("RestartButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-120, 90}, {100, 60}});
    restart.setAnchoredPosition({-60, restart.anchoredPosition().y});
    expectRect(restart.canvasRect(), {498, 584, 100, 60});
}

TEST(RectTransformLayout, TheCanvasMatchesTheWindowHeightAndWidensWithIt) {
    UiWorld w;
    RectTransform& right = w.element("Right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}});

    w.canvas.fitScreen({1408, 704});
    EXPECT_EQ(w.canvas.canvasSize(), (Vec2{1408, 704}));
    expectRect(right.canvasRect(), {1308, 302, 100, 100});

    // Twice the height doubles the pixels per unit; the width is then 2432 / 2 = 1216, so the
    // canvas has its usual size again.
    w.canvas.fitScreen({2432, 1408});
    EXPECT_FLOAT_EQ(w.canvas.pixelsPerUnit(), 2);
    EXPECT_EQ(w.canvas.canvasSize(), (Vec2{1216, 704}));
    expectRect(right.canvasRect(), {1116, 302, 100, 100});
}

TEST(RectTransformLayout, AnElementOffEveryCanvasHasNoCanvasRectangle) {
    UiWorld w;
    RectTransform& loose = RectTransform::create("Loose");
    EXPECT_EQ(loose.canvas(), nullptr);
    EXPECT_EQ(loose.canvasRect(), Rect{});
}

TEST(ScreenPointToLocalPoint, GivesPivotOriginCoordinatesWithYUp) {
    // A direction pad in the lower-left corner, centred on its pivot.
    UiWorld w;
    RectTransform& pad = w.element("Pad", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {200, 200}});
    struct Case {
        Vec2 pointer;
        Vec2 local;
    };
    const Case cases[] = {
        {{150, 554}, {0, 0}},     // the centre
        {{100, 554}, {-50, 0}},   // left of it
        {{150, 644}, {0, -90}},   // lower on the screen: negative y, the squat area
        {{240, 474}, {90, 80}},   // up and right
        {{700, 100}, {550, 454}}, // outside the rectangle still converts
    };
    for (const Case& c : cases) {
        // Begins away from zero so that the centre case proves the result was written.
        Vec2 local{1, 1};
        EXPECT_TRUE(pad.screenPointToLocalPointInRectangle(c.pointer, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    }
}

TEST(ScreenPointToLocalPoint, UsesTheElementsOwnUnitsUnderAScaledParent) {
    UiWorld w;
    RectTransform& holder =
        w.element("Holder", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    holder.transform().setLocalScale({2, 2, 1});
    RectTransform& pad = w.element("Pad", {}, &holder);
    Vec2 local;
    // The parent's scale of 2 halves the distances: 100 right gives 50, and 40 down gives -20
    // because local y points up.
    ASSERT_TRUE(pad.screenPointToLocalPointInRectangle({608 + 100, 352 + 40}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
}

TEST(ScreenPointToLocalPoint, ConvertsPointerUnitsOnAWiderWindow) {
    // Pointer units always span 1216 across the window; the canvas is 1408 units wide here.
    UiWorld w;
    w.canvas.fitScreen({1408, 704});
    RectTransform& button = w.element("Button", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {100, 100}});
    Vec2 local;
    // The button's pivot is at canvas x 1408 - 100 = 1308, which is about 1129.6 in pointer units.
    ASSERT_TRUE(button.screenPointToLocalPointInRectangle({1308 * 1216.0f / 1408, 604}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST(ScreenPointToLocalPoint, FailsWithZeroWhenTheElementIsOffCanvasOrScaledToNothing) {
    UiWorld w;
    RectTransform& loose = RectTransform::create("Loose");
    RectTransform& flat = w.element("Flat", {});
    // With a y scale of zero a point cannot be mapped back, so the call reports failure, as it
    // does without a canvas, and sets the output to zero rather than leaving the 5s.
    flat.transform().setLocalScale({1, 0, 1});
    for (RectTransform* rect : {&loose, &flat}) {
        Vec2 local{5, 5};
        EXPECT_FALSE(rect->screenPointToLocalPointInRectangle({608, 352}, local));
        EXPECT_EQ(local, (Vec2{0, 0}));
    }
}
