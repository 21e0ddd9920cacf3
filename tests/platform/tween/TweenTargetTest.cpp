/*
 * Checks what tweens write to: positions in world or parent space, curved paths, the alpha or
 * colour of an object tree, or nothing but a reported value. Each test runs the engine to a chosen
 * moment, mostly with the linear curve, so that the expected value is a plain fraction of the way
 * from start to target.
 */
#include "TweenFixture.hpp"

TEST(TweenTargets, MoveChangesAllThreeAxes) {
    TweenWorld w;
    Tween::move(w.object, {4, 8, -2}, 1).ease(Ease::linear);
    w.run(4);
    expectNear(w.position(), {2, 4, -1});
}

// The parent stands at x = 10 with scale 2. Local x = 1 is therefore 10 + 2 * 1 = 12 in the world,
// while world x = 1 is (1 - 10) / 2 = -4.5 in the parent's space.
TEST(TweenTargets, LocalMovesUseTheParentsSpace) {
    TweenWorld w;
    GameObject& parent = GameObject::create("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& localMover = GameObject::create("Local", &parent);
    GameObject& worldMover = GameObject::create("World", &parent);
    Tween::moveX(localMover, 1, 0.5f).local();
    Tween::moveX(worldMover, 1, 0.5f);
    w.run(4);
    EXPECT_FLOAT_EQ(localMover.transform().position().x, 12);
    EXPECT_FLOAT_EQ(worldMover.transform().position().x, 1);
    EXPECT_FLOAT_EQ(worldMover.transform().localPosition().x, -4.5f);
}

// The starting position adds a point before the three given, so there are three stretches of one
// second, or 8 frames, each. The straight line would pass (0.5, 1) after 4 frames.
TEST(TweenTargets, APathStartsWhereTheObjectStandsAndPassesThroughEveryPoint) {
    TweenWorld w;
    const std::vector<Vec3> points{{1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    Tween::path(w.object, points, 3).ease(Ease::linear);
    w.run(4);
    // Half-way to the first point the curve bends: it leaves the straight line to (1, 2).
    expectNear(w.position(), {0.4375f, 1.125f, 0});
    // Four frames are left of the first stretch, then come two full ones: 24 frames, or 3 s, in
    // total.
    const int framesToEachPoint[] = {4, 8, 8};
    for (size_t i = 0; i < points.size(); ++i) {
        w.run(framesToEachPoint[i]);
        expectNear(w.position(), points[i]);
    }
    EXPECT_FALSE(isTweening(w.object));
}

// The given points alone form one stretch, so a quarter of the time covers a quarter of the 2
// units. The former position (9, 9) takes no part.
TEST(TweenTargets, APathFromItsFirstPointMovesTheObjectThereFirst) {
    TweenWorld w;
    w.object.transform().setPosition({9, 9, 0});
    Tween::path(w.object, {{0, 0, 0}, {2, 0, 0}}, 1).ease(Ease::linear).fromFirstPoint();
    w.run(2);
    expectNear(w.position(), {0.5f, 0, 0});
}

TEST(TweenTargets, AClosedPathComesBackToItsStart) {
    // A diamond's hover: down 0.35 and back, over and over.
    TweenWorld w;
    w.object.transform().setPosition({5, 3, 0});
    Tween::path(w.object, {{5, 2.65f, 0}, {5, 3, 0}}, 1).ease(Ease::linear).loop(LoopType::loop);
    w.run(4);
    expectNear(w.position(), {5, 2.65f, 0});
    // Seven frames in, the object is on its way up. Only bounds are checked, since the height
    // between two points depends on how the curve bends.
    w.run(3);
    EXPECT_GT(w.position().y, 2.65f);
    EXPECT_LT(w.position().y, 3.0f);
    // Frame 12 is 4 frames into the second pass, so the object is at the low point again.
    w.run(5);
    expectNear(w.position(), {5, 2.65f, 0});
}

TEST(TweenTargets, AlphaReachesTheObjectAndAllItsChildrenFromTheirOwnAlpha) {
    TweenWorld w;
    Tinted& own = w.object.addComponent<Tinted>();
    GameObject& child = GameObject::create("Child", &w.object);
    Tinted& red = child.addComponent<Tinted>(Color{1, 0, 0, 0.5f});
    GameObject& hidden = GameObject::create("Hidden", &child);
    hidden.setActive(false);
    Tinted& inactive = hidden.addComponent<Tinted>();

    // Each tint fades from its own alpha: halfway, 1 has become 0.5 and 0.5 has become 0.25. The
    // inactive grandchild fades too, so it would not show at full alpha if activated later.
    Tween::alpha(w.object, 0, 1).ease(Ease::linear);
    w.run(4);
    EXPECT_FLOAT_EQ(own.tint().a, 0.5f);
    EXPECT_EQ(red.tint(), (Color{1, 0, 0, 0.25f}));
    EXPECT_FLOAT_EQ(inactive.tint().a, 0.5f);
    w.run(4);
    for (Tinted* t : {&own, &red, &inactive})
        EXPECT_EQ(t->tint().a, 0.0f);
    EXPECT_EQ(red.tint().r, 1.0f);
}

// Alpha is blended along with the other channels: the child's 0 is 0.5 halfway, while red and
// blue, equal in white and magenta, stay at 1 on the object itself.
TEST(TweenTargets, ColourChangesEveryTintableOfTheTree) {
    TweenWorld w;
    Tinted& own = w.object.addComponent<Tinted>();
    GameObject& child = GameObject::create("Child", &w.object);
    Tinted& childTint = child.addComponent<Tinted>(Color{0, 0, 0, 0});
    const Color magenta{1, 0, 1, 1};
    Tween::color(w.object, magenta, 0.5f).ease(Ease::linear);
    w.run(2);
    EXPECT_EQ(own.tint(), (Color{1, 0.5f, 1, 1}));
    EXPECT_EQ(childTint.tint(), (Color{0.5f, 0, 0.5f, 0.5f}));
    w.run(2);
    EXPECT_EQ(own.tint(), magenta);
    EXPECT_EQ(childTint.tint(), magenta);
}

TEST(TweenTargets, AValueTweenChangesNothingButReportsItsValue) {
    TweenWorld w;
    w.probe.operation("UpdateScoreTextAlpha");
    Tinted& own = w.object.addComponent<Tinted>();
    Tween::value(w.object, 1, 0, 0.25f).ease(Ease::linear).delay(0.25f).onUpdate("UpdateScoreTextAlpha");
    // Two frames of delay and two of change: the end of the delay reports 1, and the following
    // frames 0.5 and 0.
    w.run(4);
    EXPECT_EQ(w.messages(), (Journal{"O.UpdateScoreTextAlpha(1)", "O.UpdateScoreTextAlpha(0.5)",
                                     "O.UpdateScoreTextAlpha(0)"}));
    EXPECT_EQ(own.tint(), Color::white());
    EXPECT_EQ(w.position(), Vec3{});
}
