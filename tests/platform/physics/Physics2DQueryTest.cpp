/*
 * Rays, points and boxes are tested against a small fixed level, and the results are compared with
 * the colliders' addresses. Most queries run without a single physics step, so they must see
 * objects as soon as they are created or moved. The last test changes the world's gravity and
 * measures it by a falling ball.
 */
#include "PhysicsFixture.hpp"

#include "platform/physics/Physics2D.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace physicstest;

namespace {
constexpr int BACKGROUND = 5;

struct Level {
    Engine engine;
    GameObject& ground = makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {3, 2}, BodyType::Kinematic, false);
    GameObject& decor = makeBox("Decor", {-3, 2}, std::nullopt, true);
    // The decor is the only object off layer 0, so masks can single it out.
    Level() { decor.setLayer(BACKGROUND); }
};

BoxCollider2D* box(GameObject& object) {
    return object.getComponent<BoxCollider2D>();
}
} // namespace

TEST(Raycast, FindsTheNearestColliderWithPointNormalAndDistance) {
    Level s;
    const RaycastHit2D hit = Physics2D::raycast({0, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box(s.ground));
    EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    // The direction need not have length 1. The crate's top at 2.5 is met before the ground.
    EXPECT_EQ(Physics2D::raycast({3, 10}, {0, -2}).collider, box(s.crate));
}

TEST(Raycast, SkipsLayersOutsideTheMaskAndStopsAtTheDistance) {
    Level s;
    EXPECT_EQ(Physics2D::raycast({-3, 10}, {0, -1}).collider, box(s.decor));
    const unsigned noBackground = Physics2D::ALL_LAYERS & ~(1u << BACKGROUND);
    EXPECT_EQ(Physics2D::raycast({-3, 10}, {0, -1}, Physics2D::MAX_RAY_DISTANCE, noBackground).collider,
              box(s.ground));
    // A ray of length 5 from y = 10 ends at y = 5, far above the ground's top at 0.5. A zero
    // direction or a NaN origin gives no hit.
    EXPECT_FALSE(Physics2D::raycast({0, 10}, {0, -1}, 5));
    EXPECT_FALSE(Physics2D::raycast({0, 10}, {0, 0}));
    EXPECT_FALSE(Physics2D::raycast({NAN, 10}, {0, -1}));
}

TEST(OverlapQueries, FindCollidersWhereGameCodeJustPutThem) {
    Level s;
    // No frame runs between the move and the queries.
    s.crate.transform().setPosition({8, 2, 0});
    EXPECT_EQ(Physics2D::overlapPoint({8, 2}), box(s.crate));
    EXPECT_EQ(Physics2D::overlapPoint({3, 2}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), box(s.ground));
}

TEST(OverlapQueries, ListEveryColliderInCreationOrder) {
    Level s;
    // The area reaches from y = -0.5 to 2.5 and so takes in all three boxes.
    EXPECT_EQ(Physics2D::overlapBoxAll({0, 1}, {20, 3}),
              (std::vector<Collider2D*>{box(s.ground), box(s.crate), box(s.decor)}));
    // This box starts at y = 2.5, exactly where the decor ends: touching counts as overlap. The
    // mask `1u` on the next line holds layer 0 alone and leaves the decor out.
    EXPECT_EQ(Physics2D::overlapBox({-3, 3}, {1, 1}), box(s.decor));
    EXPECT_EQ(Physics2D::overlapBox({-3, 3}, {1, 1}, 0, 1u), nullptr);
    EXPECT_EQ(Physics2D::overlapBox({3, 7}, {10, 0.2f}), nullptr);
    // Lying flat, the bar spans y = 6.9 to 7.1 and misses the crate. Turned by 90 degrees it spans
    // y = 2 to 12 and reaches the crate's top at 2.5.
    EXPECT_EQ(Physics2D::overlapBox({3, 7}, {10, 0.2f}, 90), box(s.crate));
}

TEST(Gravity, CanBeChangedForTheWorld) {
    Level s;
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, -9.81f);
    Physics2D::setGravity({0, -20});
    // From a height of 50 the ball falls about 10 units in the second, so nothing stops it before
    // its speed is read.
    GameObject& ball = makeBox("Ball", {0, 50}, BodyType::Dynamic, false);
    bodyOf(ball).setGravityScale(1);
    s.engine.runFrames(60);
    EXPECT_NEAR(bodyOf(ball).velocity().y, -20, 1e-3f);
}
