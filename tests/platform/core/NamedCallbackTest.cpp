/*
 * Tests calls made to behaviours by operation name, either delayed through invoke and
 * invokeRepeating or delivered directly through sendMessage. Operations registered on a probe
 * write their name and argument to the journal, so counting entries shows how often each one ran.
 * The delayed calls advance only as frames are run and follow scaled game time. Messages need no
 * frame at all.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

namespace {
// Frames of 0.02 s keep due times off frame boundaries: 0.05 s after frame 1 falls in frame 4.
constexpr float FRAME = 0.02f;

// A probe with two operations, one frame after its creation. Delays in the tests therefore count
// from the end of frame 1.
struct Started {
    Journal journal;
    Engine engine;
    Probe& probe = probeObject(journal, "P");
    Started() {
        probe.operation("Ping").operation("Pong");
        engine.runFrame(FRAME);
    }
    long pings() const { return countOf(journal, "P.Ping()"); }
};
} // namespace

TEST(NamedCallbacks, InvokeCallsTheOperationOnceAfterItsDelay) {
    Started s;
    s.probe.invoke("Ping", 0.05f);
    EXPECT_TRUE(s.probe.isInvoking("Ping"));
    // Two frames cover 0.04 s, short of the 0.05 s delay. The third reaches 0.06 s and makes the
    // call.
    s.engine.runFrames(2, FRAME);
    EXPECT_EQ(s.pings(), 0);
    s.engine.runFrame(FRAME);
    EXPECT_EQ(s.pings(), 1);
    EXPECT_FALSE(s.probe.isInvoking("Ping"));
    s.engine.runFrames(20, FRAME);
    EXPECT_EQ(s.pings(), 1);
}

TEST(NamedCallbacks, InvokeRepeatingCallsAfterTheFirstDelayThenEveryPeriod) {
    Started s;
    s.probe.invokeRepeating("Ping", 0.05f, 0.1f);
    // Pairs of frames run since the request and calls expected by then. Calls fall due after 0.05,
    // 0.15 and 0.25 s, which frames 3, 8 and 13 are the first to pass, at 0.06, 0.16 and 0.26 s.
    const int pingsAfterFrames[][2] = {{2, 0}, {3, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}};
    int run = 0;
    for (auto [frames, expected] : pingsAfterFrames) {
        // The frame numbers are totals, so only the difference from the previous pair is run.
        s.engine.runFrames(frames - run, FRAME);
        run = frames;
        EXPECT_EQ(s.pings(), expected) << "after " << frames << " frames";
    }
    EXPECT_TRUE(s.probe.isInvoking("Ping"));
}

TEST(NamedCallbacks, CancelInvokeByNameStopsOnlyThatOperation) {
    Started s;
    s.probe.invoke("Ping", 0.05f);
    s.probe.invokeRepeating("Pong", 0.05f, 0.05f);
    s.probe.cancelInvoke("Ping");
    EXPECT_FALSE(s.probe.isInvoking("Ping"));
    EXPECT_TRUE(s.probe.isInvoking("Pong"));
    s.engine.runFrames(10, FRAME);
    EXPECT_EQ(s.pings(), 0);
    EXPECT_GT(countOf(s.journal, "P.Pong()"), 0);
}

TEST(NamedCallbacks, CancelInvokeWithoutANameStopsEveryCallOfThatBehaviourOnly) {
    Started s;
    Probe& sibling = s.probe.gameObject().addComponent<Probe>(s.journal, "Q");
    sibling.operation("Ping");
    s.engine.runFrame(FRAME);
    s.probe.invoke("Ping", 0.05f);
    s.probe.invokeRepeating("Pong", 0.05f, 0.05f);
    // Same operation name on the same object, so the cancel below has to tell the two calls apart
    // by behaviour.
    sibling.invoke("Ping", 0.05f);
    s.probe.cancelInvoke();
    EXPECT_FALSE(s.probe.isInvoking("Ping"));
    EXPECT_FALSE(s.probe.isInvoking("Pong"));
    EXPECT_TRUE(sibling.isInvoking("Ping"));
    s.engine.runFrames(10, FRAME);
    EXPECT_EQ(s.pings(), 0);
    EXPECT_EQ(countOf(s.journal, "P.Pong()"), 0);
    EXPECT_EQ(countOf(s.journal, "Q.Ping()"), 1);
}

TEST(NamedCallbacks, HaltWhileTheTimeScaleIsZero) {
    Started s;
    s.probe.invoke("Ping", 0.05f);
    Time::setTimeScale(0);
    // Two seconds of frames pass, but no game time, so the full 0.05 s is still to wait when the
    // scale returns to 1.
    s.engine.runFrames(100, FRAME);
    EXPECT_EQ(s.pings(), 0);
    EXPECT_TRUE(s.probe.isInvoking("Ping"));
    Time::setTimeScale(1);
    s.engine.runFrames(3, FRAME);
    EXPECT_EQ(s.pings(), 1);
}

TEST(Messages, ReachEveryBehaviourOfTheObjectThatHasTheOperationWithItsArgument) {
    Journal journal;
    Engine engine;
    GameObject& object = GameObject::create("O");
    object.addComponent<Probe>(journal, "A").operation("Hit");
    object.addComponent<Probe>(journal, "B");
    object.addComponent<Probe>(journal, "C").operation("Hit");
    // Drops the hooks logged while the probes were added, leaving only messages to compare.
    journal.clear();

    EXPECT_TRUE(object.sendMessage("Hit", 3));
    EXPECT_TRUE(object.sendMessage("Hit", std::string("left")));
    EXPECT_TRUE(object.sendMessage("Hit"));
    // The result tells whether at least one behaviour had the operation. B lacks "Hit" and is
    // passed over without turning the earlier results false.
    EXPECT_FALSE(object.sendMessage("Miss", 1.5f));
    EXPECT_EQ(journal, (Journal{"A.Hit(3)", "C.Hit(3)", "A.Hit(left)", "C.Hit(left)", "A.Hit()", "C.Hit()"}));
}
