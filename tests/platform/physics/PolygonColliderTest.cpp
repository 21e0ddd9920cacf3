/*
 * Outlines made of loops or open lines are given to `PolygonCollider2D`, and a crate dropped on
 * them shows where they are solid. The tests vary the direction of the points, nest a hole in a
 * rock, mirror a ledge and feed in broken or repeated points. A concave outline is also tested as
 * a trigger, with boxes inside and beside it and with point queries.
 */
#include "PhysicsFixture.hpp"

#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace physicstest;

namespace {
using Points = PolygonCollider2D::Points;

// Counterclockwise, with its top at y = 0: a crate of size 1 comes to rest on it at y = 0.5.
const Points SQUARE = {{-10, -1}, {10, -1}, {10, 0}, {-10, 0}};

// Takes a copy, so the shared constant keeps its order.
Points reversed(Points points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// Adds neither a body nor a `ContactLog`: the outline stands still, and a test that wants its
// reports adds the log itself.
PolygonCollider2D& outlineObject(const std::string& name) {
    return GameObject::create(name).addComponent<PolygonCollider2D>();
}

GameObject& dropCrate(Vec2 from) {
    GameObject& crate = makeBox("Crate", from, BodyType::Dynamic, false);
    bodyOf(crate).setGravityScale(1);
    return crate;
}

// The parameter is true for points in counterclockwise order.
class OutlineWinding : public testing::TestWithParam<bool> {};
} // namespace

TEST_P(OutlineWinding, HoldsABodyOnTopWhicheverWayItRuns) {
    Engine engine;
    outlineObject("Ground").addLoop(GetParam() ? SQUARE : reversed(SQUARE));
    GameObject& crate = dropCrate({0, 3});
    engine.runFrames(120);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_P(OutlineWinding, HoldsABodyInsideAHole) {
    Engine engine;
    const Points outer = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    const Points hole = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    // The outer loop keeps its direction while the hole runs both ways, so which side is solid
    // cannot depend on the two running in opposite directions.
    outlineObject("Rock").setLoops({outer, GetParam() ? hole : reversed(hole)});
    GameObject& crate = dropCrate({0, 0});
    engine.runFrames(120);
    // The crate starts in the middle of the hole and lands on its floor at -3, half a unit below
    // its centre.
    EXPECT_NEAR(crate.transform().position().y, -2.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Windings, OutlineWinding, testing::Bool(),
                         [](const auto& info) { return info.param ? "CounterClockwise" : "Clockwise"; });

TEST(PolygonCollider, AnOpenLineStopsFromAboveAndLetsThroughFromBelow) {
    Engine engine;
    outlineObject("Ledge").addPolyline({{-5, 0}, {0, 0}, {5, 0}});
    GameObject& crate = dropCrate({-2, 2});
    // The rocket rises 4 units beside the crate, so the two do not meet. At speed 6 for 1.5
    // seconds it would get from -2 to 7. Being stopped at the ledge would leave it below 0.
    GameObject& rocket = makeBox("Rocket", {2, -2}, BodyType::Dynamic, false);
    bodyOf(rocket).setVelocity({0, 6});
    engine.runFrames(90);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_GT(rocket.transform().position().y, 2);
}

TEST(PolygonCollider, FollowsTheObjectsMirroring) {
    Engine engine;
    PolygonCollider2D& ledge = outlineObject("Ledge");
    ledge.addPolyline({{-5, 0}, {5, 0}});
    // Half a turn about y swaps the ends of the line. Since an open line stops bodies from one
    // side only, an outline not adapted to the mirroring would face down and let the crate
    // through.
    ledge.transform().setLocalEulerAngles({0, 180, 0});
    GameObject& crate = dropCrate({0, 2});
    engine.runFrames(90);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST(PolygonCollider, AsATriggerFillsAConcaveOutline) {
    Engine engine;
    PolygonCollider2D& water = outlineObject("Water");
    water.setIsTrigger(true);
    // A U shape: arms at x = 0 to 2 and 4 to 6, joined below y = 2. The gap between them must stay
    // empty, which a convex hull of the points would not give.
    water.addLoop({{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}});
    water.gameObject().addComponent<ContactLog>();
    GameObject& inside = makeBox("Inside", {1, 4}, BodyType::Kinematic, false, {0.5f, 0.5f});
    GameObject& notch = makeBox("Notch", {3, 4}, BodyType::Kinematic, false, {0.5f, 0.5f});
    engine.runFrames(3);
    EXPECT_EQ(logOf(inside).count("enter", "Water"), 1);
    // The box in the gap spans x = 2.75 to 3.25 and touches neither arm.
    EXPECT_TRUE(logOf(notch).events.empty());
    EXPECT_EQ(Physics2D::overlapPoint({5, 1}), &water);
    EXPECT_EQ(Physics2D::overlapPoint({3, 4}), notch.getComponent<BoxCollider2D>());
}

TEST(PolygonCollider, DropsDegenerateInputWithoutHarm) {
    Engine engine;
    PolygonCollider2D& junk = outlineObject("Junk");
    // None of these loops encloses an area: they have too few points, lie on one line, or have
    // points that coincide or are not finite.
    junk.setLoops({{},
                   {{0, 0}},
                   {{0, 0}, {1, 0}},
                   {{0, 0}, {1, 0}, {2, 0}},
                   {{0, 0}, {0, 0}, {0, 0}, {0.001f, 0}},
                   {{0, 0}, {NAN, 1}, {1, 1}, {INFINITY, 0}}});
    junk.addPolyline({{3, 3}});
    // The two points are 0.001 apart, too close to make a line.
    junk.addPolyline({{3, 3}, {3, 3.001f}});
    junk.setIsTrigger(true);
    GameObject& crate = dropCrate({0.5f, 2});
    engine.runFrames(60);
    // With nothing to stop it, the crate falls about 5 units in the second, to about -3.
    EXPECT_LT(crate.transform().position().y, 0);
}

TEST(PolygonCollider, KeepsDuplicatePointsOutOfTheShape) {
    Engine engine;
    // Holds an exact repeat at (10, -1), a near one at (-10, 0.001) and a last point equal to the
    // first. The crate must still rest as it does on the plain outline.
    outlineObject("Ground").addLoop(
        {{-10, -1}, {10, -1}, {10, -1}, {10, 0}, {-10, 0}, {-10, 0.001f}, {-10, -1}});
    GameObject& crate = dropCrate({0, 3});
    engine.runFrames(120);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}
