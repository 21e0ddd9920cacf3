/*
 * Pins down the order of hooks within a frame and the number of physics steps a frame runs. Probes
 * append each hook to a journal, which is compared as a whole list where order matters and counted
 * where only the number does. The order expected is start, fixedUpdate, update, then named calls
 * and tweens, then lateUpdate. The parameterised suite at the end feeds different frame lengths
 * and time scales to the step accumulator.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/Tween.hpp"

#include <gtest/gtest.h>

namespace {
// As long as one physics step, so a frame of this length runs exactly one fixedUpdate at normal
// speed.
constexpr float STEP = 0.02f;

// Returns a filtered copy and leaves the order of the remaining entries as it was.
Journal without(const Journal& journal, const std::string& hookSuffix) {
    Journal out;
    for (const auto& e : journal)
        if (!e.ends_with(hookSuffix)) out.push_back(e);
    return out;
}
} // namespace

TEST(FrameOrder, StartRunsBeforeTheFirstPhysicsStepAndUpdate) {
    Journal journal;
    Engine engine;
    probeObject(journal, "P");
    engine.runFrame(STEP);
    EXPECT_EQ(journal,
              (Journal{"P.awake", "P.onEnable", "P.start", "P.fixedUpdate", "P.update", "P.lateUpdate"}));
}

TEST(FrameOrder, CallbacksRoutinesAndTweensRunBetweenUpdateAndLateUpdate) {
    Journal journal;
    Engine engine;
    Probe& p = probeObject(journal, "P");
    p.operation("Called").operation("Tweened");
    p.onStart = [](Probe& self) {
        // A delay of 0 set in start is due in the same frame, after update.
        self.invoke("Called", 0);
        // Runs from 0 to 1 in one second. Its first callback comes in the second frame, at 0.02 of
        // the way, so the expected argument is the easing curve's value at STEP.
        Tween::value(self.gameObject(), 0, 1, 1).onUpdate("Tweened");
    };
    engine.runFrame(STEP);
    engine.runFrame(STEP);
    const Journal frames = without(journal, ".fixedUpdate");
    EXPECT_EQ(
        frames,
        (Journal{"P.awake", "P.onEnable", "P.start", "P.update", "P.Called()", "P.lateUpdate", "P.update",
                 "P.Tweened(" + describe(Easing::apply(Ease::easeOutExpo, STEP)) + ")", "P.lateUpdate"}));
}

TEST(FrameOrder, ObjectsCreatedDuringAFrameStartAtTheBeginningOfTheNext) {
    Journal journal;
    Engine engine;
    Probe& maker = probeObject(journal, "A");
    maker.onUpdate = [&](Probe&) {
        // The lookup keeps later frames from creating a second B.
        if (!GameObject::find("B")) probeObject(journal, "B");
    };
    engine.runFrame(STEP);
    EXPECT_EQ(countOf(journal, "B.start"), 0);
    EXPECT_EQ(countOf(journal, "B.update"), 0);
    EXPECT_EQ(countOf(journal, "B.lateUpdate"), 0);
    journal.clear();

    engine.runFrame(STEP);
    // B's start comes before any fixedUpdate of the frame, and each kind of hook then runs for
    // both objects, in creation order, before the next kind begins.
    EXPECT_EQ(journal, (Journal{"B.start", "A.fixedUpdate", "B.fixedUpdate", "A.update", "B.update",
                                "A.lateUpdate", "B.lateUpdate"}));
}

TEST(FrameOrder, TemplateBehavioursAwakeOnceTheWholeTreeExists) {
    Journal journal;
    Engine engine;
    // -1 tells an awake that never ran from one that saw no children.
    int childrenSeenAtAwake = -1;
    class TreeChecker : public Probe {
    public:
        TreeChecker(Journal& j, int& seen) : Probe(j, "Root"), m_seen(seen) {}
        void awake() override {
            // The override must still call the base, which writes the "Root.awake" entry counted
            // below.
            Probe::awake();
            m_seen = transform().childCount();
        }

    private:
        int& m_seen;
    };
    GameObject& root = Templates::instantiate(
        [&](GameObject& r) {
            // Added before the child exists: if it awoke at once, it would see 0 children instead
            // of 1.
            r.addComponent<TreeChecker>(journal, childrenSeenAtAwake);
            GameObject& child = GameObject::create("Child", &r);
            child.addComponent<Probe>(journal, "Child");
        },
        "Thing", Vec3{4, 5, 0});
    EXPECT_EQ(childrenSeenAtAwake, 1);
    EXPECT_EQ(countOf(journal, "Root.awake"), 1);
    EXPECT_EQ(countOf(journal, "Child.awake"), 1);
    EXPECT_EQ(root.transform().position(), (Vec3{4, 5, 0}));
    engine.runFrames(3);
    EXPECT_EQ(countOf(journal, "Root.awake"), 1);
    EXPECT_EQ(countOf(journal, "Root.start"), 1);
}

// One run of equal frames and the number of fixedUpdate calls it should give.
struct StepCase {
    int frames;
    float frameSeconds;
    float timeScale;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, RunFromTheAccumulatorOfScaledFrameTime) {
    const StepCase c = GetParam();
    Journal journal;
    Engine engine;
    Probe& p = probeObject(journal, "P");
    engine.runFrame(0); // starts the probe without a step
    Time::setTimeScale(c.timeScale);
    engine.runFrames(c.frames, c.frameSeconds);
    EXPECT_EQ(countOf(journal, "P.fixedUpdate"), c.expectedSteps);
    // Without a step the field keeps its initial 0. With one, the delta time seen inside
    // fixedUpdate is the step length, whatever the frame length or time scale.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(p.fixedDeltaSeen, 0.02f);
    }
}

// The expected count is the scaled time divided by 0.02, rounded down. At half speed, 6 frames of
// 1/60 s give 0.05 s, which holds two steps and leaves 0.01 s over. In the last case one second
// would hold 50 steps, but a single frame stops at the engine's limit.
INSTANTIATE_TEST_SUITE_P(FrameOrder, FixedSteps,
                         ::testing::Values(StepCase{6, 1 / 60.0f, 1, 5},    // five steps per six frames
                                           StepCase{60, 1 / 60.0f, 1, 50},  // no drift over a second
                                           StepCase{3, 0.02f, 1, 3},        // one step a frame
                                           StepCase{6, 1 / 60.0f, 0.5f, 2}, // half speed
                                           StepCase{30, 1 / 60.0f, 0, 0},   // frozen
                                           StepCase{1, 1.0f, 1, Engine::MAX_STEPS_PER_FRAME}));
