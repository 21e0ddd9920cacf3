/*
 * Single bodies are given a speed, force, mass or type, stepped for a known time and compared with
 * values worked out by hand. Those values rely on the number of fixed steps taken, so most tests
 * run whole seconds or one frame as long as a step. The others drop a crate on a ground box to
 * test rest, sleep, waking and fixed rotation.
 */
#include "PhysicsFixture.hpp"

#include "platform/physics/Physics2D.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace physicstest;

namespace {
constexpr float STEP = 0.02f;
constexpr float GRAVITY = 9.81f;

// One second of frames: exactly 50 physics steps.
constexpr int ONE_SECOND = 60;
constexpr int STEPS_PER_SECOND = 50;

// The body starts without gravity, so a test sees no motion but the one it asks for. `body` is
// bound last because it is looked up on `object`.
struct OneBody {
    Engine engine;
    GameObject& object = makeBox("Body", {0, 0}, BodyType::Dynamic, false);
    Rigidbody2D& body = bodyOf(object);
};

class GravityScale : public testing::TestWithParam<float> {};
} // namespace

TEST_P(GravityScale, MultipliesTheWorldsGravity) {
    OneBody b;
    b.body.setGravityScale(GetParam());
    b.engine.runFrames(ONE_SECOND);
    // Box2D adds g × dt to the velocity, then moves by the new velocity, every step.
    const float g = -GRAVITY * GetParam();
    const float n = STEPS_PER_SECOND;
    EXPECT_NEAR(b.body.velocity().y, g * STEP * n, 1e-3f);
    // The new velocity is used in each step, so the distance is g × dt² × (1 + 2 + … + n). For
    // scale 1 that is 9.81 × 0.0004 × 1275 = 5.003 downwards, not the 4.905 of the smooth formula,
    // and the tolerance tells them apart.
    EXPECT_NEAR(b.object.transform().position().y, g * STEP * STEP * n * (n + 1) / 2, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, testing::Values(0.0f, 1.0f, 2.0f, -0.5f));

TEST(Rigidbody, DragDividesTheVelocityEveryStep) {
    OneBody b;
    b.body.setDrag(3);
    b.body.setVelocity({10, 0});
    b.engine.runFrames(ONE_SECOND);
    // Each step divides the velocity by 1 + 0.02 × 3 = 1.06. After 50 steps 10 has become about
    // 0.54.
    EXPECT_NEAR(b.body.velocity().x, 10 / std::pow(1 + STEP * 3, STEPS_PER_SECOND), 1e-3f);
    EXPECT_FLOAT_EQ(b.body.drag(), 3);
}

TEST(Rigidbody, AngularVelocityIsInDegreesPerSecondAndTurnsTheTransform) {
    OneBody b;
    // Any angular drag would leave the turn short of the full 90 degrees.
    b.body.setAngularDrag(0);
    b.body.setAngularVelocity(90);
    // Box2D counts in radians, so reading the value back checks the conversion both ways.
    EXPECT_FLOAT_EQ(b.body.angularVelocity(), 90);
    b.engine.runFrames(ONE_SECOND);
    EXPECT_NEAR(b.object.transform().eulerAngles().z, 90, 1e-2f);
    EXPECT_NEAR(b.body.rotation(), 90, 1e-2f);
}

TEST(Rigidbody, ImpulseChangesTheVelocityByImpulseOverMassWhateverTheColliderSize) {
    Engine engine;
    // The areas are 0.25 and 9. Box2D would derive a mass from them, but the mass that was set
    // must win.
    for (float side : {0.5f, 3.0f}) {
        GameObject& object = makeBox("Body", {0, 0}, BodyType::Dynamic, false, {side, side});
        Rigidbody2D& body = bodyOf(object);
        body.setMass(2);
        body.addForce({4, 6}, ForceMode2D::Impulse);
        // No step has run: an impulse changes the velocity at once, by 4 / 2 and 6 / 2.
        EXPECT_NEAR(body.velocity().x, 2, 1e-4f) << side;
        EXPECT_NEAR(body.velocity().y, 3, 1e-4f) << side;
    }
}

TEST(Rigidbody, ForceActsDuringOneStep) {
    OneBody b;
    b.body.setMass(2);
    b.body.addForce({4, 0});
    // A frame as long as one step gives the force exactly one step to act: 4 / 2 × 0.02 = 0.04.
    b.engine.runFrame(STEP);
    EXPECT_NEAR(b.body.velocity().x, 4 / 2.0f * STEP, 1e-5f);
}

TEST(Rigidbody, MassStaysWhenTheColliderIsResizedOrATriggerIsAdded) {
    OneBody b;
    b.body.setMass(3);
    b.object.getComponent<BoxCollider2D>()->setSize({4, 4});
    // The sensor has no body of its own and hangs below the body's object, so its area must not
    // add to the mass. An impulse of 3 on a mass of 3 then gives a speed of 1.
    makeBox("Sensor", {0, 0}, std::nullopt, true, {5, 5}, &b.object);
    b.body.addForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(b.body.velocity().x, 1, 1e-4f);
}

TEST(Rigidbody, MassStaysWhenRotationIsFixed) {
    // Fixing the rotation makes the physics library work out the mass afresh, which for a body of
    // triggers alone gave none: it stopped falling.
    for (bool trigger : {false, true}) {
        // Each round gets its own engine and body.
        OneBody b;
        b.object.getComponent<BoxCollider2D>()->setIsTrigger(trigger);
        b.body.setMass(3);
        b.body.setGravityScale(1);
        b.body.setFixedRotation(true);
        // The fall tests that the body still has a mass, the impulse after it that the mass is
        // still 3.
        b.engine.runFrames(ONE_SECOND);
        EXPECT_NEAR(b.body.velocity().y, -GRAVITY * STEP * STEPS_PER_SECOND, 1e-3f) << trigger;
        b.body.addForce({3, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(b.body.velocity().x, 1, 1e-4f) << trigger;
    }
}

TEST(Rigidbody, MovesWhereGameCodePutsItsTransform) {
    OneBody b;
    // The simulation is already running when the transform is moved, so the body must take over a
    // place it did not start from.
    b.engine.runFrames(2);
    b.object.transform().setPosition({5, 7, 2});
    b.engine.runFrame(STEP);
    EXPECT_FLOAT_EQ(b.body.position().x, 5);
    EXPECT_FLOAT_EQ(b.body.position().y, 7);
    // The body knows x and y alone, and writing them back must leave z as it was.
    EXPECT_FLOAT_EQ(b.object.transform().position().z, 2);
}

TEST(Rigidbody, KinematicBodiesMoveByVelocityAndIgnoreGravity) {
    OneBody b;
    // Gravity is switched on so that a y of exactly 0 proves that it is ignored.
    b.body.setGravityScale(1);
    b.body.setIsKinematic(true);
    EXPECT_TRUE(b.body.isKinematic());
    b.body.setVelocity({2, 0});
    b.engine.runFrames(ONE_SECOND);
    EXPECT_NEAR(b.object.transform().position().x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(b.object.transform().position().y, 0);
}

TEST(Rigidbody, StaticBodiesIgnoreVelocity) {
    OneBody b;
    b.body.setBodyType(BodyType::Static);
    b.body.setVelocity({2, 0});
    b.engine.runFrames(ONE_SECOND);
    EXPECT_EQ(b.body.velocity(), Vec2(0, 0));
    EXPECT_EQ(b.object.transform().position(), Vec3(0, 0, 0));
}

TEST(Rigidbody, DynamicBodiesRestOnStaticGeometry) {
    Engine engine;
    makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {0, 3}, BodyType::Dynamic, false);
    bodyOf(crate).setGravityScale(1);
    engine.runFrames(2 * ONE_SECOND);
    // Ground top 0.5 plus half the crate's height gives 1.
    EXPECT_NEAR(crate.transform().position().y, 1, 0.02f);
    EXPECT_FALSE(bodyOf(crate).isAwake());
}

TEST(Rigidbody, SleepingBodiesWakeWhenGeometryAppearsOrGravityChanges) {
    Engine engine;
    makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {0, 3}, BodyType::Dynamic, false);
    bodyOf(crate).setGravityScale(1);
    engine.runFrames(2 * ONE_SECOND);
    // The rest of the test means nothing unless the crate is asleep here.
    ASSERT_FALSE(bodyOf(crate).isAwake());
    // The trap appears where the crate lies asleep. Neither of them moves, so the crate has to be
    // woken for the pair to be noticed.
    GameObject& trap = makeBox("Trap", {0, 1}, std::nullopt, true);
    engine.runFrames(2);
    EXPECT_EQ(logOf(trap).count("enter", "Crate"), 1);
    // Gives the crate time to fall asleep again before gravity is turned upwards, which must wake
    // it a second time.
    engine.runFrames(2 * ONE_SECOND);
    Physics2D::setGravity({0, 9.81f});
    engine.runFrames(ONE_SECOND);
    EXPECT_GT(crate.transform().position().y, 2);
}

TEST(Rigidbody, UnsimulatedBodiesStopAndKeepTheirVelocity) {
    OneBody b;
    b.body.setVelocity({3, 0});
    b.body.setSimulated(false);
    b.engine.runFrames(ONE_SECOND);
    EXPECT_FLOAT_EQ(b.object.transform().position().x, 0);
    // Moved while switched off, the body must start from the new place: -10 + 3 × 1 second = -7.
    b.object.transform().setPosition({-10, 0, 0});
    b.engine.runFrames(2);
    b.body.setSimulated(true);
    EXPECT_FLOAT_EQ(b.body.velocity().x, 3);
    b.engine.runFrames(ONE_SECOND);
    EXPECT_NEAR(b.object.transform().position().x, -7, 1e-3f);
}

TEST(Rigidbody, FixedRotationKeepsABodyUpright) {
    Engine engine;
    makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {0, 2}, BodyType::Dynamic, false);
    // Tilted by 30 degrees, the crate lands on a corner within the second. Without the fixed
    // rotation it would tip over onto a side.
    crate.transform().setEulerAngles({0, 0, 30});
    bodyOf(crate).setGravityScale(1);
    bodyOf(crate).setFixedRotation(true);
    engine.runFrames(ONE_SECOND);
    EXPECT_NEAR(crate.transform().eulerAngles().z, 30, 1e-3f);
}
