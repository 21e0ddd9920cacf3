/*
 * Boxes on two layers are stepped while the table of ignored layer pairs is changed, and their
 * logs show whether they met. Solids are tested with a falling crate, triggers with two boxes that
 * overlap from the start. The table is changed through static calls, so an engine is created
 * before it in each test.
 */
#include "PhysicsFixture.hpp"

#include "platform/physics/Physics2D.hpp"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {
constexpr int ENEMIES = 8;
constexpr int GROUND = 9;

struct Drop {
    Engine engine;
    GameObject& ground = makeBox("Ground", {0, 0}, std::nullopt, false, {20, 1});
    GameObject& crate = makeBox("Crate", {0, 3}, BodyType::Dynamic, false);
    Drop() {
        // The layers are set before the first step, so no contact can begin on the default layer.
        ground.setLayer(GROUND);
        crate.setLayer(ENEMIES);
        bodyOf(crate).setGravityScale(1);
    }
};

// `name` becomes the suffix of the test's name, and GoogleTest needs it to be letters and digits.
struct TriggerCase {
    const char* name;
    BodyType triggerBody;
};

class LayerMatrixTriggers : public testing::TestWithParam<TriggerCase> {};
} // namespace

TEST(LayerMatrix, IsSymmetricAndEveryPairMeetsByDefault) {
    Engine engine;
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(ENEMIES, GROUND));
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND);
    // The pair was set in one order and is read in the other.
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(GROUND, ENEMIES));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(ENEMIES, ENEMIES));
    Physics2D::ignoreLayerCollision(GROUND, ENEMIES, false);
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(ENEMIES, GROUND));
    // Layer 40 is out of range: the call is accepted without effect, and the pair still reads as
    // not ignored.
    Physics2D::ignoreLayerCollision(40, GROUND);
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(40, GROUND));
}

TEST(LayerMatrix, IgnoredLayersLetSolidsPassThrough) {
    Drop d;
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND);
    d.engine.runFrames(60);
    // In one second the crate falls about 5 units, from 3 to -2, well below the ground box.
    EXPECT_LT(d.crate.transform().position().y, -1);
    EXPECT_TRUE(logOf(d.crate).events.empty());
}

TEST(LayerMatrix, AnObjectMovedToAnotherLayerMeetsWhatThatLayerMeets) {
    Drop d;
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND);
    // After 10 frames the crate has fallen only about 0.14, so it changes layer while still in the
    // air.
    d.engine.runFrames(10);
    d.crate.setLayer(0);
    d.engine.runFrames(120);
    EXPECT_NEAR(d.crate.transform().position().y, 1, 0.05f);
    EXPECT_EQ(logOf(d.crate).count("collision", "Ground"), 1);
}

TEST_P(LayerMatrixTriggers, IgnoredLayersSendNoTriggerReports) {
    Engine engine;
    GameObject& box = makeBox("Box", {0, 0}, std::nullopt, false);
    // The trigger covers half of the box, and without gravity even the dynamic one stays there.
    GameObject& trigger = makeBox("Trigger", {0.5f, 0}, GetParam().triggerBody, true);
    box.setLayer(GROUND);
    trigger.setLayer(ENEMIES);
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND);
    engine.runFrames(5);
    EXPECT_TRUE(logOf(trigger).events.empty());
    // Nothing moves from here on, so the enter and the later exit come from the change of the
    // table alone.
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND, false);
    engine.runFrames(5);
    EXPECT_EQ(logOf(trigger).count("enter", "Box"), 1);
    Physics2D::ignoreLayerCollision(ENEMIES, GROUND);
    engine.runFrames(5);
    // `story` folds the repeated stays into one, so the number of steps in between does not
    // matter.
    EXPECT_EQ(logOf(trigger).story(), (std::vector<std::string>{"enter", "stay", "exit"}));
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, LayerMatrixTriggers,
                         testing::Values(TriggerCase{"Dynamic", BodyType::Dynamic},
                                         TriggerCase{"Kinematic", BodyType::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });
