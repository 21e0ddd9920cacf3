#include "PhysicsFixture.hpp"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {
// What sets one crossing apart from another: the bodies and trigger flags. Sizes, places and speed
// are the same for every case and come from Crossing.
struct PairCase {
    // Becomes the suffix of the test name, so within the table it must be unique and made of
    // letters, digits and underscores. The plain tests that build a Crossing leave it empty, as
    // nothing there prints it.
    const char* name;
    // Empty means a box that has a collider but no rigid body.
    std::optional<BodyType> mover;
    bool moverIsTrigger;
    std::optional<BodyType> target;
    bool targetIsTrigger;
};

// GoogleTest finds this through the parameter's namespace. Without it a failing case would be
// printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const PairCase& c) {
    return out << c.name;
}

const std::optional<BodyType> NO_BODY;

// The mover starts at x = -3 and crosses the 1 x 1 target at the origin at 5 units per second.
struct Crossing {
    // Members are initialised in the order they are declared, so the engine is there before
    // makeBox runs for either box.
    Engine engine;
    GameObject& mover;
    GameObject& target;
    explicit Crossing(const PairCase& c)
        : mover(makeBox("Mover", {-3, 0}, c.mover, c.moverIsTrigger)),
          target(makeBox("Target", {0, 0}, c.target, c.targetIsTrigger)) {
        // From x = -3 the boxes touch at x = -1 after 0.4 s and part at x = 1 after 0.8 s.
        mover.addComponent<Slider>(5.0f);
    }
};

class TriggerPairs : public testing::TestWithParam<PairCase> {};
} // namespace

// Both logs are checked, as each side must be told about the other whichever of them is the
// trigger.
TEST_P(TriggerPairs, ReportEnterThenStayEveryStepThenLeaveOnBothSides) {
    Crossing c(GetParam());
    c.engine.runFrames(90);
    for (GameObject* side : {&c.mover, &c.target}) {
        const ContactLog& log = logOf(*side);
        const std::string other = side == &c.mover ? "Target" : "Mover";
        // story() folds a run of equal events into one entry: it shows a single "stay" where the
        // count below is 15 or more.
        EXPECT_EQ(log.story(), (std::vector<std::string>{"enter", "stay", "exit"})) << side->name();
        EXPECT_EQ(log.count("enter", other), 1) << side->name();
        // About 2 units of overlap at 5 units per second, 0.02 s per step.
        EXPECT_GE(log.count("stay", other), 15) << side->name();
        // 2 units at 5 units per second last 0.4 s, or 20 steps of 0.02 s. The range leaves five
        // either way.
        EXPECT_LE(log.count("stay", other), 25) << side->name();
    }
}

// In every row at least one side is a trigger and the mover has a body; the two tests of silence
// further down drop one of these conditions each. Many rows have no Dynamic side at all, and in
// the last three the mover is Static.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPairs,
    testing::Values(
        PairCase{"DynamicTriggerAgainstStaticSolid", BodyType::Dynamic, true, BodyType::Static, false},
        PairCase{"DynamicSolidAgainstStaticTrigger", BodyType::Dynamic, false, BodyType::Static, true},
        PairCase{"DynamicSolidAgainstTriggerWithoutBody", BodyType::Dynamic, false, NO_BODY, true},
        PairCase{"KinematicTriggerAgainstStaticSolid", BodyType::Kinematic, true, BodyType::Static, false},
        PairCase{"KinematicTriggerAgainstSolidWithoutBody", BodyType::Kinematic, true, NO_BODY, false},
        PairCase{"KinematicSolidAgainstStaticTrigger", BodyType::Kinematic, false, BodyType::Static, true},
        PairCase{"KinematicSolidAgainstTriggerWithoutBody", BodyType::Kinematic, false, NO_BODY, true},
        PairCase{"KinematicTriggerAgainstKinematicTrigger", BodyType::Kinematic, true, BodyType::Kinematic,
                 true},
        PairCase{"KinematicTriggerAgainstKinematicSolid", BodyType::Kinematic, true, BodyType::Kinematic,
                 false},
        PairCase{"TeleportedStaticTriggerAgainstStaticSolid", BodyType::Static, true, BodyType::Static,
                 false},
        PairCase{"TeleportedStaticTriggerAgainstSolidWithoutBody", BodyType::Static, true, NO_BODY, false},
        PairCase{"TeleportedStaticTriggerAgainstKinematicSolidAtRest", BodyType::Static, true,
                 BodyType::Kinematic, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither box is Dynamic and neither moves, so the outcome depends on the distance between the
// outlines alone.
TEST(TriggerReports, MeetBetweenNonDynamicBoxesWhoseSkinsTouch) {
    // Each box has a skin of 0.01 round it: boxes up to 0.02 apart meet, corner to corner too.
    struct Case {
        const char* name;
        // Centre of the trigger, seen from the box at the origin.
        Vec2 offset;
        float turnDegrees;
        bool meets;
    };
    // Unit boxes touch at offset 1, so 1.015 leaves a gap of 0.015 and meets, while 1.025 leaves
    // 0.025 and does not. Corners are measured along the diagonal: 0.012 each way is about 0.017
    // apart, 0.016 each way about 0.023. Turned by 45 degrees, the trigger reaches 0.707 towards
    // the box, so the outlines touch at 1.207: 1.222 leaves 0.015 and 1.25 leaves 0.043.
    const Case cases[] = {
        {"overlapping", {0.7f, 0.2f}, 0, true},
        {"side by side", {1, 0}, 0, true},
        {"skins overlapping", {1.015f, 0.3f}, 0, true},
        {"skins apart", {1.025f, 0.3f}, 0, false},
        {"far apart", {1.5f, 0}, 0, false},
        {"corners within the skins", {1.012f, 1.012f}, 0, true},
        {"corners beyond the skins", {1.016f, 1.016f}, 0, false},
        {"turned and overlapping", {1.1f, 0}, 45, true},
        {"turned, skins overlapping", {1.222f, 0}, 45, true},
        {"turned and apart", {1.25f, 0}, 45, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& box = makeBox("Box", {0, 0}, BodyType::Static, false);
        GameObject& trigger = makeBox("Trigger", c.offset, BodyType::Kinematic, true);
        // The turn is made before the first frame, so no step sees the trigger unturned.
        trigger.transform().setEulerAngles({0, 0, c.turnDegrees});
        engine.runFrames(5);
        // The overlap lasts for all the frames, yet only one enter is due.
        EXPECT_EQ(logOf(trigger).count("enter", "Box"), c.meets ? 1 : 0) << c.name;
        // Read from the other side's log, so that the still Static box is shown to get its reports
        // too.
        EXPECT_EQ(logOf(box).count("stay", "Trigger") > 0, c.meets) << c.name;
    }
}

// The one difference from the row KinematicTriggerAgainstSolidWithoutBody is that the mover has no
// body either.
TEST(TriggerReports, AreNotSentWhenNeitherSideHasARigidBody) {
    Crossing c({"", NO_BODY, true, NO_BODY, false});
    c.engine.runFrames(90);
    EXPECT_TRUE(logOf(c.mover).events.empty());
    EXPECT_TRUE(logOf(c.target).events.empty());
}

// The row KinematicTriggerAgainstStaticSolid with the trigger flag cleared. The whole event list
// has to be empty, not just its enters.
TEST(TriggerReports, AreNotSentBetweenTwoSolids) {
    Crossing c({"", BodyType::Kinematic, false, BodyType::Static, false});
    c.engine.runFrames(90);
    EXPECT_TRUE(logOf(c.mover).events.empty());
    EXPECT_TRUE(logOf(c.target).events.empty());
}

TEST(TriggerReports, FollowATriggerSteppedAndJumpedBetweenStillBoxes) {
    // Steps of a tenth, in and out of the near box without touching the far one, then jumps across.
    const Vec2 places[] = {{0.95f, 0}, {1.05f, 0}, {20.5f, 0}, {0.9f, 0}};
    // Enters at 0.95, leaves at 1.05 where the gap of 0.05 is wider than both skins, and enters
    // again on the jump back to 0.9.
    const std::vector<std::string> nearStory{"enter", "stay", "exit", "enter", "stay"};
    // Entered by the jump to 20.5 and left by the jump to 0.9, a change of partner within one
    // move.
    const std::vector<std::string> farStory{"enter", "stay", "exit"};
    for (BodyType body : {BodyType::Kinematic, BodyType::Static}) {
        Engine engine;
        GameObject& nearBox = makeBox("Near", {0, 0}, BodyType::Static, false);
        GameObject& farBox = makeBox("Far", {20, 0}, NO_BODY, false);
        // Starts out of reach of both boxes, so the first enter comes from the first move and not
        // from the setup.
        GameObject& trigger = makeBox("Trigger", {1.05f, 0}, body, true);
        engine.runFrames(3);
        for (Vec2 place : places) {
            trigger.transform().setPosition({place.x, place.y, 0});
            // More than one frame at each place, so that an enter can be followed by a stay before
            // the next move.
            engine.runFrames(3);
        }
        EXPECT_EQ(logOf(nearBox).story(), nearStory) << static_cast<int>(body);
        EXPECT_EQ(logOf(farBox).story(), farStory) << static_cast<int>(body);
    }
}

namespace {
// Ways for the box to go. The first two end the object, so restore() has no answer to them and
// they are used with TriggerRemoval alone.
enum class Removal { Destroy, DestroyImmediate, Deactivate, DeactivateParent, DisableCollider };

struct RemovalCase {
    const char* name;
    Removal removal;
    BodyType triggerBody;
};

std::ostream& operator<<(std::ostream& out, const RemovalCase& c) {
    return out << c.name;
}

// A trigger resting on a box without a body; the box is taken away while they overlap.
struct Overlapping {
    Engine engine;
    // Parent of the box, so that DeactivateParent can switch the box off without touching it. It
    // is declared before box, whose initialiser takes its address.
    GameObject& holder = GameObject::create("Holder");
    GameObject& box = makeBox("Box", {0, 0}, NO_BODY, false, {1, 1}, &holder);
    GameObject& trigger;
    explicit Overlapping(BodyType triggerBody) : trigger(makeBox("Trigger", {0.5f, 0}, triggerBody, true)) {
        // Lets the overlap settle: enter has been reported and the story has reached stay before a
        // test removes anything.
        engine.runFrames(5);
    }

    // Takes the box away but runs no frames; the caller has to do that to see the effect. After
    // either kind of destruction box must not be used again, which is why SendsNoLeaveReport reads
    // the trigger's log alone.
    void remove(Removal removal) {
        switch (removal) {
        case Removal::Destroy:
            destroy(&box);
            break;
        case Removal::DestroyImmediate:
            destroyImmediate(&box);
            break;
        case Removal::Deactivate:
            box.setActive(false);
            break;
        case Removal::DeactivateParent:
            holder.setActive(false);
            break;
        case Removal::DisableCollider:
            box.getComponent<BoxCollider2D>()->setEnabled(false);
            break;
        }
    }
    // Switches both objects on whatever the removal was, since the one that was not switched off
    // is active already. Only the collider needs a case of its own.
    void restore(Removal removal) {
        box.setActive(true);
        holder.setActive(true);
        if (removal == Removal::DisableCollider) box.getComponent<BoxCollider2D>()->setEnabled(true);
    }
};

// Two suites, because the destroyed cases fit the test of removal but not the one of coming back.
class TriggerRemoval : public testing::TestWithParam<RemovalCase> {};
class TriggerReturn : public testing::TestWithParam<RemovalCase> {};
} // namespace

TEST_P(TriggerRemoval, SendsNoLeaveReport) {
    Overlapping o(GetParam().triggerBody);
    // Without a first enter the check for no exit would pass for a pair that had never met.
    ASSERT_EQ(logOf(o.trigger).count("enter", "Box"), 1);
    o.remove(GetParam().removal);
    o.engine.runFrames(10);
    EXPECT_EQ(logOf(o.trigger).count("exit"), 0);
    EXPECT_EQ(logOf(o.trigger).story().back(), "stay");
}

// No exit is sent, so the second enter is the evidence that the pair was dropped. Had it been
// kept, the stays would run on and fold into a plain enter, stay.
TEST_P(TriggerReturn, ForgetsThePairSoThatComingBackEntersAgain) {
    const Removal removal = GetParam().removal;
    Overlapping o(GetParam().triggerBody);
    o.remove(removal);
    // Steps have to run while the box is away, or the removal and the return would fall between
    // two steps.
    o.engine.runFrames(3);
    o.restore(removal);
    o.engine.runFrames(3);
    EXPECT_EQ(logOf(o.trigger).story(), (std::vector<std::string>{"enter", "stay", "enter", "stay"}));
    EXPECT_EQ(logOf(o.box).story(), (std::vector<std::string>{"enter", "stay", "enter", "stay"}));
}

namespace {
const RemovalCase DESTROYED[] = {
    {"DestroyedWithDynamicTrigger", Removal::Destroy, BodyType::Dynamic},
    {"DestroyedWithKinematicTrigger", Removal::Destroy, BodyType::Kinematic},
    {"DestroyedAtOnceWithDynamicTrigger", Removal::DestroyImmediate, BodyType::Dynamic},
    {"DestroyedAtOnceWithKinematicTrigger", Removal::DestroyImmediate, BodyType::Kinematic},
};
const RemovalCase SWITCHED_OFF[] = {
    {"DeactivatedWithDynamicTrigger", Removal::Deactivate, BodyType::Dynamic},
    {"DeactivatedWithKinematicTrigger", Removal::Deactivate, BodyType::Kinematic},
    {"ParentDeactivatedWithKinematicTrigger", Removal::DeactivateParent, BodyType::Kinematic},
    {"ColliderDisabledWithDynamicTrigger", Removal::DisableCollider, BodyType::Dynamic},
    {"ColliderDisabledWithKinematicTrigger", Removal::DisableCollider, BodyType::Kinematic},
};
// Takes any parameter type with a name, and serves the three instantiations below.
auto caseName = [](const auto& info) { return std::string(info.param.name); };
} // namespace

INSTANTIATE_TEST_SUITE_P(Destroyed, TriggerRemoval, testing::ValuesIn(DESTROYED), caseName);
INSTANTIATE_TEST_SUITE_P(SwitchedOff, TriggerRemoval, testing::ValuesIn(SWITCHED_OFF), caseName);
// The prefix SwitchedOff can be used twice because the full test name also holds the suite's name.
INSTANTIATE_TEST_SUITE_P(SwitchedOff, TriggerReturn, testing::ValuesIn(SWITCHED_OFF), caseName);

// The trigger is on Feet and the body on its parent Hero. The report must go to both of them,
// while Ground is told of the collider's object, Feet, and not of Hero.
TEST(TriggerReports, ReachTheBodyObjectOfAChildCollider) {
    Engine engine;
    GameObject& hero = makeBox("Hero", {0, 3}, BodyType::Dynamic, false);
    GameObject& feet = makeBox("Feet", {0, 0}, std::nullopt, true, {0.5f, 0.2f}, &hero);
    // Puts the trigger across Hero's lower edge. With Hero at rest at about y = 1, Feet spans 0.4
    // to 0.6 and reaches 0.1 into Ground, whose top is at 0.5.
    feet.transform().setLocalPosition({0, -0.5f, 0});
    GameObject& ground = makeBox("Ground", {0, 0}, std::nullopt, false, {10, 1});
    bodyOf(hero).setGravityScale(1);
    engine.runFrames(120);
    EXPECT_EQ(logOf(feet).count("enter", "Ground"), 1);
    EXPECT_EQ(logOf(hero).count("enter", "Ground"), 1);
    EXPECT_EQ(logOf(ground).count("enter", "Feet"), 1);
    // Hero's own collider is solid, so its landing is logged as a collision beside the trigger's
    // enter.
    EXPECT_EQ(logOf(hero).count("collision", "Ground"), 1);
    EXPECT_EQ(logOf(feet).count("exit"), 0);
}

// A change of body type must not make the engine forget the pair: that would show as a second
// enter or an exit in the stories.
TEST(TriggerReports, StayWhileTheBodyTypeSwitchesInsideTheHandler) {
    Engine engine;
    GameObject& box = makeBox("Box", {0, 0}, BodyType::Static, false);
    GameObject& trigger = makeBox("Trigger", {0.5f, 0}, BodyType::Dynamic, true);
    // Runs while the enter is being delivered, so the body changes in the middle of the reporting.
    logOf(trigger).whenEntered = [&](Collider2D&) { bodyOf(trigger).setBodyType(BodyType::Kinematic); };
    engine.runFrames(5);
    EXPECT_EQ(bodyOf(trigger).bodyType(), BodyType::Kinematic);
    // Leaves Kinematic through the flag this time, so both setters are tried.
    bodyOf(trigger).setIsKinematic(false);
    engine.runFrames(5);
    bodyOf(trigger).setBodyType(BodyType::Static);
    engine.runFrames(5);
    EXPECT_EQ(logOf(trigger).story(), (std::vector<std::string>{"enter", "stay"}));
    EXPECT_EQ(logOf(box).story(), (std::vector<std::string>{"enter", "stay"}));
    // The first step gives the enter and each later one a stay: 15 steps would give 14. A step
    // skipped during a switch would break the equality.
    EXPECT_EQ(logOf(trigger).count("stay"), logOf(trigger).steps - 1);
}

namespace {
/// Counts the physics steps (its hook runs before each world step).
class StepCount : public Behaviour {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

/// Hears stays and the leave, noting the step of each.
class StayAndExitLog : public Behaviour {
public:
    explicit StayAndExitLog(const StepCount& clock) : m_clock(clock) {}
    std::vector<int> stays;
    int exitStep = 0;
    void onTriggerStay(Collider2D&) override { stays.push_back(m_clock.steps); }
    void onTriggerExit(Collider2D&) override { exitStep = m_clock.steps; }

private:
    const StepCount& m_clock;
};

/// Hears only the enter, and adds a `StayAndExitLog` to its object there.
class AddsAListenerOnEnter : public Behaviour {
public:
    explicit AddsAListenerOnEnter(const StepCount& clock) : m_clock(clock) {}
    StayAndExitLog* added = nullptr;
    int enterStep = 0;
    void onTriggerEnter(Collider2D&) override {
        enterStep = m_clock.steps;
        added = &gameObject().addComponent<StayAndExitLog>(m_clock);
    }

private:
    const StepCount& m_clock;
};
} // namespace

TEST(TriggerReports, ABehaviourAddedDuringAContactHearsWhatItHandlesFromTheNextStep) {
    // Before the enter nobody on either side hears stays or leaves, so none are built; the added
    // behaviour hears the stay of every step after the enter and the leave.
    for (const BodyType mover : {BodyType::Kinematic, BodyType::Dynamic}) {
        Engine engine;
        auto& clock = GameObject::create("Clock").addComponent<StepCount>();
        GameObject& moving = GameObject::create("Mover");
        moving.transform().setPosition({-3, 0, 0});
        moving.addComponent<Rigidbody2D>(mover).setGravityScale(0);
        moving.addComponent<BoxCollider2D>(Vec2{1, 1}).setIsTrigger(true);
        moving.addComponent<Slider>(5.0f);
        GameObject& target = GameObject::create("Target");
        target.addComponent<Rigidbody2D>(BodyType::Static);
        target.addComponent<BoxCollider2D>(Vec2{1, 1});
        auto& listener = target.addComponent<AddsAListenerOnEnter>(clock);
        engine.runFrames(90);
        ASSERT_NE(listener.added, nullptr) << static_cast<int>(mover);
        const std::vector<int>& stays = listener.added->stays;
        ASSERT_GE(stays.size(), 15u) << static_cast<int>(mover);
        for (size_t i = 0; i < stays.size(); ++i)
            EXPECT_EQ(stays[i], listener.enterStep + 1 + static_cast<int>(i)) << static_cast<int>(mover);
        EXPECT_EQ(listener.added->exitStep, stays.back() + 1) << static_cast<int>(mover);
    }
}
