#include "PhysicsFixture.hpp"

#include "platform/physics/Physics2D.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace physicstest;

namespace {
// A still kinematic probe trigger at `position`, to find out where colliders are.
GameObject& probeAt(Vec2 position, Vec2 size = {0.2f, 0.2f}) {
    return makeBox("Probe", position, BodyType::Kinematic, true, size);
}
} // namespace

TEST(ChildCollider, BelongsToTheParentsBodyAndMovesWithIt) {
    Engine engine;
    GameObject& cart = makeBox("Cart", {0, 0}, BodyType::Kinematic, false);
    GameObject& hook = makeBox("Hook", {0, 0}, std::nullopt, true, {0.5f, 0.5f}, &cart);
    hook.transform().setLocalPosition({2, 0, 0});
    EXPECT_EQ(hook.getComponent<BoxCollider2D>()->attachedRigidbody(), &bodyOf(cart));
    GameObject& probe = probeAt({6, 0});
    bodyOf(cart).setVelocity({2, 0});
    engine.runFrames(60);
    // The cart moves at 2 units a second and 60 frames make one second, so the hook goes from 2 to
    // 4. After another second it is at 6, on the probe.
    EXPECT_NEAR(hook.transform().position().x, 4, 1e-3f);
    EXPECT_EQ(logOf(probe).count("enter"), 0);
    engine.runFrames(60);
    EXPECT_EQ(logOf(probe).count("enter", "Hook"), 1);
    EXPECT_EQ(logOf(hook).count("enter", "Probe"), 1);
    // The cart's own box ends at 4.5 and never touches the probe. Its log gets the event because
    // the hook's collider belongs to its body.
    EXPECT_EQ(logOf(cart).count("enter", "Probe"), 1);
}

TEST(ChildCollider, FollowsItsOwnTransformRelativeToTheBody) {
    Engine engine;
    GameObject& cart = makeBox("Cart", {0, 0}, BodyType::Kinematic, false);
    GameObject& hook = makeBox("Hook", {0, 0}, std::nullopt, true, {0.5f, 0.5f}, &cart);
    engine.runFrames(2);
    hook.transform().setLocalPosition({0, 3, 0});
    // No frame runs between the move and this query, so the query itself has to take the new
    // position into account. The second point lies outside the cart, whose half width is 0.5.
    EXPECT_EQ(Physics2D::overlapPoint({0, 3}), hook.getComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::overlapPoint({0.7f, 0}), nullptr);
}

TEST(ChildCollider, MovesToANewParentsBody) {
    Engine engine;
    GameObject& first = makeBox("First", {0, 0}, BodyType::Kinematic, false);
    GameObject& second = makeBox("Second", {10, 0}, BodyType::Kinematic, false);
    GameObject& hook = makeBox("Hook", {0, 2}, std::nullopt, true, {0.5f, 0.5f}, &first);
    auto* collider = hook.getComponent<BoxCollider2D>();
    hook.transform().setParent(&second.transform());
    engine.runFrames(2);
    EXPECT_EQ(collider->attachedRigidbody(), &bodyOf(second));
    // With no parent there is no body above the hook, so its collider is left without one.
    hook.transform().setParent(nullptr);
    engine.runFrames(2);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    hook.transform().setParent(&first.transform());
    engine.runFrames(2);
    EXPECT_EQ(collider->attachedRigidbody(), &bodyOf(first));
}

TEST(ChildCollider, MovesOverToABodyAddedLaterAndBackWhenItGoes) {
    Engine engine;
    GameObject& crate = makeBox("Crate", {0, 0}, std::nullopt, false);
    GameObject& lid = makeBox("Lid", {0, 1}, std::nullopt, false, {1, 0.2f}, &crate);
    // Both colliders exist before the body does, and both must move over to it at once, without a
    // frame in between.
    auto& body = crate.addComponent<Rigidbody2D>();
    EXPECT_EQ(lid.getComponent<BoxCollider2D>()->attachedRigidbody(), &body);
    EXPECT_EQ(crate.getComponent<BoxCollider2D>()->attachedRigidbody(), &body);
    destroy(&body);
    // The removal takes effect once a frame has run. The colliders must outlive the body, which
    // the point query on the lid confirms.
    engine.runFrame(FRAME);
    EXPECT_EQ(lid.getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 1}), lid.getComponent<BoxCollider2D>());
}

TEST(ColliderScale, RebuildsTheShapeAndKeepsTheUnscaledSize) {
    Engine engine;
    GameObject& box = makeBox("Box", {0, 0}, std::nullopt, false);
    // The probe's left edge is at 1.3. The box reaches 0.5 at first and 1.5 when scaled by 3, so
    // it touches the probe only while scaled.
    GameObject& probe = probeAt({1.4f, 0});
    auto& collider = *box.getComponent<BoxCollider2D>();
    engine.runFrames(3);
    EXPECT_EQ(logOf(probe).count("enter"), 0);
    box.transform().setLocalScale({3, 1, 1});
    engine.runFrames(3);
    EXPECT_EQ(logOf(probe).count("enter", "Box"), 1);
    // size keeps the value that was set, and worldSize includes the scale. If the scale were
    // written back into size, returning to scale 1 would not restore the shape.
    EXPECT_EQ(collider.size(), Vec2(1, 1));
    EXPECT_EQ(collider.worldSize(), Vec2(3, 1));
    box.transform().setLocalScale({1, 1, 1});
    engine.runFrames(3);
    EXPECT_EQ(logOf(probe).count("exit", "Box"), 1);
}

TEST(ColliderScale, ScalesTheOffsetOfABodysOwnCollider) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Kinematic, false);
    hero.getComponent<BoxCollider2D>()->setOffset({0, 1});
    hero.transform().setLocalScale({1, 2, 1});
    engine.runFrame(FRAME);
    const Rect bounds = hero.getComponent<BoxCollider2D>()->bounds();
    // The offset of 1 is doubled to put the centre at y = 2, and the height of 1 becomes 2, so the
    // box covers y from 1 to 3. The point at 2.8 is inside and the one at 0.8 is not.
    EXPECT_FLOAT_EQ(bounds.y, 1);
    EXPECT_FLOAT_EQ(bounds.height, 2);
    EXPECT_NE(Physics2D::overlapPoint({0, 2.8f}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0.8f}), nullptr);
}

TEST(ColliderMirroring, ATurnAboutYMirrorsTheOffset) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Dynamic, false);
    hero.getComponent<BoxCollider2D>()->setOffset({2, 0});
    // The offset box covers x from 1.5 to 2.5, and the half turn moves it to -2.5 to -1.5, over
    // this probe.
    GameObject& left = probeAt({-2, 0});
    engine.runFrames(3);
    EXPECT_EQ(logOf(left).count("enter"), 0);
    hero.transform().setLocalEulerAngles({0, 180, 0});
    engine.runFrames(3);
    EXPECT_EQ(logOf(left).count("enter", "Hero"), 1);
    hero.transform().setLocalEulerAngles({0, 0, 0});
    engine.runFrames(3);
    EXPECT_EQ(logOf(left).count("exit", "Hero"), 1);
}

TEST(ColliderMirroring, MirrorsChildCollidersOfAMirroredBody) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 0}, BodyType::Dynamic, false);
    GameObject& nose = makeBox("Nose", {0, 0}, std::nullopt, true, {0.5f, 0.5f}, &hero);
    nose.transform().setLocalPosition({1.5f, 0, 0});
    hero.transform().setLocalEulerAngles({0, 180, 0});
    engine.runFrame(FRAME);
    // The mirroring of the body also applies to its child: local x of 1.5 lands at -1.5, and
    // nothing is left on the old side.
    EXPECT_EQ(Physics2D::overlapPoint({-1.5f, 0}), nose.getComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::overlapPoint({1.5f, 0}), nullptr);
}

TEST(ColliderMirroring, AMirroredTurningBodyTurnsItsTransformTheOtherWay) {
    Engine engine;
    GameObject& wheel = makeBox("Wheel", {0, 0}, BodyType::Dynamic, false);
    wheel.transform().setLocalEulerAngles({0, 180, 0});
    // Without drag the speed stays at 45 degrees a second, so one second turns the body by exactly
    // 45.
    bodyOf(wheel).setAngularDrag(0);
    bodyOf(wheel).setAngularVelocity(45);
    engine.runFrames(60);
    EXPECT_NEAR(wheel.transform().eulerAngles().y, 180, 1e-3f);
    // Seen through the half turn about y, the turn of 45 runs the other way: 360 - 45 = 315.
    EXPECT_NEAR(wheel.transform().eulerAngles().z, 315, 1e-2f);
}

TEST(ColliderRotation, ATurnAboutZTurnsTheShape) {
    Engine engine;
    GameObject& bar = makeBox("Bar", {0, 0}, std::nullopt, false, {4, 0.5f});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the 4 by 0.5 bar reaches 2 up and down but only 0.25 to each side.
    EXPECT_NE(Physics2D::overlapPoint({0, 1.8f}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({1.8f, 0}), nullptr);
}

namespace {
/// Turns its object about z by a fixed step every frame, as the hazards that spin do.
class Turner : public Behaviour {
public:
    explicit Turner(float degreesPerFrame) : m_step(degreesPerFrame) {}
    void update() override {
        Vec3 angles = transform().localEulerAngles();
        angles.z += m_step;
        transform().setLocalEulerAngles(angles);
    }

private:
    float m_step;
};

/// How far apart two angles in degrees are, whole turns aside.
float turnBetween(float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f));
}
} // namespace

// The body keeps angle 0 in Box2D and the shape is rebuilt turned every step; the overlap must go on.
TEST(ColliderRotation, AnArmTurnedByGameCodeKeepsOneOverlapAndEndsItWhenItTurnsAway) {
    Engine engine;
    GameObject& arm = makeBox("Arm", {0, 0}, BodyType::Kinematic, true, {0.4f, 4});
    arm.getComponent<BoxCollider2D>()->setOffset({0, 2});
    arm.addComponent<Turner>(0.5f);
    GameObject& hero = makeBox("Hero", {0, 3}, BodyType::Dynamic, false, {0.5f, 0.5f});
    engine.runFrames(100);
    EXPECT_EQ(logOf(hero).story(), (std::vector<std::string>{"enter", "stay", "exit"}));
    EXPECT_EQ(logOf(arm).story(), (std::vector<std::string>{"enter", "stay", "exit"}));
    engine.runFrames(80);
    // A quarter turn counter-clockwise: the arm points along −x.
    EXPECT_EQ(Physics2D::overlapPoint({-3, 0}), arm.getComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::overlapPoint({0, 3}), hero.getComponent<BoxCollider2D>());
}

TEST(ColliderRotation, AKinematicBodySetTurningGoesOnFromTheObjectsAngleAndStopsWhereItIs) {
    Engine engine;
    GameObject& bar = makeBox("Bar", {0, 0}, BodyType::Kinematic, false, {4, 0.5f});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    engine.runFrames(3);
    EXPECT_FLOAT_EQ(bodyOf(bar).rotation(), 90);
    bodyOf(bar).setAngularVelocity(90);
    engine.runFrames(60);
    EXPECT_LT(turnBetween(bar.transform().eulerAngles().z, 180), 1e-2f);
    EXPECT_LT(turnBetween(bodyOf(bar).rotation(), 180), 1e-2f);
    bodyOf(bar).setAngularVelocity(0);
    engine.runFrames(5);
    EXPECT_LT(turnBetween(bodyOf(bar).rotation(), 180), 1e-2f);
    EXPECT_NE(Physics2D::overlapPoint({-1.8f, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 1.8f}), nullptr);
}
