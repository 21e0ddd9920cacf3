/*
 * Scenes of overlapping or falling boxes run for a fixed number of frames, and the tests then read
 * what each object's `ContactLog` wrote down. The first tests check the content and number of
 * collision reports. The later ones hang actions on `whenEntered` or `whenCollided`, so that a
 * handler destroys, disables, moves or creates objects while reports are still being delivered.
 * Their assertions rest on the hero's handler running before that of the other object.
 */
#include "PhysicsFixture.hpp"

#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/core/Scene.hpp"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {
// A crate dropped from height 3 onto a wide ground box (top at y = 0.5).
struct Drop {
    // Members are built in this order, so the engine exists before `makeBox` creates objects.
    Engine engine;
    GameObject& ground = makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {0, 3}, BodyType::Dynamic, false);
    Drop() { bodyOf(crate).setGravityScale(1); }
};
} // namespace

TEST(CollisionReports, ReachBothObjectsOnceWithTheOtherSideAndTheNormal) {
    Drop d;
    d.engine.runFrames(120);
    // The crate rests after the fall, yet a collision is logged when contact begins and not for
    // the steps of rest, hence exactly one on each side.
    ASSERT_EQ(logOf(d.crate).count("collision", "Ground"), 1);
    ASSERT_EQ(logOf(d.ground).count("collision", "Crate"), 1);
    const Collision2D& onCrate = logOf(d.crate).collisions.front();
    EXPECT_EQ(onCrate.gameObject, &d.ground);
    // The ground was made without a body type, so there is no rigid body to report.
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    EXPECT_EQ(onCrate.ownCollider, d.crate.getComponent<BoxCollider2D>());
    EXPECT_NEAR(onCrate.normal.y, 1, 1e-5f);
    // The velocity is that of the other side as seen from the receiver: falling 2 units gives
    // about sqrt(2 × 9.81 × 2) = 6.3 downwards, so the crate sees the ground come up at +6.3 and
    // the ground sees the crate at -6.3.
    EXPECT_GT(onCrate.relativeVelocity.y, 5);
    EXPECT_GE(onCrate.contactCount, 1);
    EXPECT_NEAR(onCrate.contacts[0].y, 0.5f, 0.05f);
    const Collision2D& onGround = logOf(d.ground).collisions.front();
    EXPECT_EQ(onGround.rigidbody, &bodyOf(d.crate));
    EXPECT_NEAR(onGround.normal.y, -1, 1e-5f);
    EXPECT_LT(onGround.relativeVelocity.y, -5);
}

TEST(CollisionReports, AreNotRepeatedWhileSlidingAlongAnOutlineOverItsCorners) {
    Engine engine;
    GameObject& floor = GameObject::create("Floor");
    // The top edge is cut at x = 10, 0 and -10 although it is straight. Each cut starts a new
    // edge, and passing from one to the next must not count as a new collision.
    floor.addComponent<PolygonCollider2D>().addLoop(
        {{-20, -1}, {20, -1}, {20, 0}, {10, 0}, {0, 0}, {-10, 0}, {-20, 0}});
    floor.addComponent<ContactLog>();
    GameObject& sled = makeBox("Sled", {-15, 0.6f}, BodyType::Dynamic, false);
    // Without friction the sled keeps its speed of 10 and travels far enough in 2.5 seconds to
    // cross the cuts at -10 and 0.
    sled.getComponent<BoxCollider2D>()->setFriction(0);
    bodyOf(sled).setGravityScale(1);
    bodyOf(sled).setFixedRotation(true);
    bodyOf(sled).setVelocity({10, 0});
    engine.runFrames(150);
    ASSERT_GT(sled.transform().position().x, 5);
    EXPECT_EQ(logOf(sled).count("collision"), 1);
    EXPECT_EQ(logOf(floor).count("collision"), 1);
}

TEST(ContactHandlers, MayDestroyTheOtherObjectAtTheEndOfTheFrame) {
    Drop d;
    logOf(d.ground).whenCollided = [](const Collision2D& c) { destroy(c.gameObject); };
    d.engine.runFrames(120);
    // Only the ground is left. The crate stays valid until its handler has returned, because
    // `destroy` waits for the end of the frame.
    EXPECT_EQ(d.engine.scenes().activeScene().objects().size(), 1u);
    EXPECT_EQ(logOf(d.ground).count("collision"), 1);
}

TEST(ContactHandlers, MayDestroyAnObjectAtOnceAndItsPendingReportsAreDropped) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Kinematic, true);
    makeBox("Coin", {0, 0}, std::nullopt, true);
    GameObject& gem = makeBox("Gem", {0.3f, 0}, BodyType::Kinematic, true);
    int seenAfterDestroy = 0;
    logOf(hero).whenEntered = [&](Collider2D& other) {
        // The coin is gone before this handler returns, so the gem's own report about it, from the
        // same step, must not be delivered.
        if (other.gameObject().name() == "Coin") destroyImmediate(&other.gameObject());
    };
    logOf(gem).whenEntered = [&](Collider2D& other) {
        seenAfterDestroy += other.gameObject().name() == "Coin";
    };
    engine.runFrames(10);
    EXPECT_EQ(logOf(hero).count("enter", "Coin"), 1);
    EXPECT_EQ(logOf(hero).count("enter", "Gem"), 1);
    // The step that reports the enter sends no stay, and each later one sends one stay. Losing the
    // coin must not disturb the pair of hero and gem.
    EXPECT_EQ(logOf(hero).count("stay", "Gem"), logOf(hero).steps - 1);
    EXPECT_EQ(seenAfterDestroy, 0);
    EXPECT_EQ(engine.scenes().activeScene().objects().size(), 2u);
}

TEST(ContactHandlers, MayMakeTheirOwnBodyStaticOnLanding) {
    Drop d;
    // The body changes type while the landing is still being reported.
    logOf(d.crate).whenCollided = [&](const Collision2D&) { bodyOf(d.crate).setBodyType(BodyType::Static); };
    d.engine.runFrames(60);
    // The fall of 2 units takes about 0.64 seconds, so the crate has landed within these 60
    // frames. The next 60 must not move it at all.
    const float landed = d.crate.transform().position().y;
    d.engine.runFrames(60);
    EXPECT_EQ(bodyOf(d.crate).bodyType(), BodyType::Static);
    EXPECT_FLOAT_EQ(d.crate.transform().position().y, landed);
    EXPECT_NEAR(landed, 1, 0.1f);
}

TEST(ContactHandlers, MayCreateMoveAndDisableColliders) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Kinematic, true);
    GameObject& block = makeBox("Block", {0, 0}, std::nullopt, false);
    GameObject* spawned = nullptr;
    logOf(block).whenEntered = [&](Collider2D&) {
        // The block's handler switches off the very collider it was called for, then puts a new
        // box and the hero at the same place, x = 5.
        block.getComponent<BoxCollider2D>()->setEnabled(false);
        spawned = &makeBox("Spawned", {5, 0}, std::nullopt, false);
        hero.transform().setPositionX(5);
    };
    engine.runFrames(10);
    ASSERT_NE(spawned, nullptr);
    // The two enters are for the block and for the spawned box. Losing the block to
    // `setEnabled(false)` gives no exit.
    EXPECT_EQ(logOf(hero).story(), (std::vector<std::string>{"enter", "enter", "stay"}));
    EXPECT_EQ(logOf(hero).count("enter", "Spawned"), 1);
    EXPECT_EQ(logOf(hero).count("exit"), 0);
}

TEST(ContactHandlers, ReportsAreDroppedForAColliderDisabledByAnEarlierHandler) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Kinematic, true);
    GameObject& mushroom = makeBox("Mushroom", {0, 0}, std::nullopt, false);
    logOf(hero).whenEntered = [&](Collider2D& other) { other.setEnabled(false); };
    engine.runFrames(5);
    EXPECT_EQ(logOf(hero).count("enter", "Mushroom"), 1);
    // The hero's handler ran first and disabled the mushroom's collider, so the mushroom never
    // hears of the meeting.
    EXPECT_TRUE(logOf(mushroom).events.empty());
}
