/*
 * Checks when destroyed objects and components leave the scene, which hooks they still receive,
 * and what happens to work scheduled for them. The probes log each hook in a journal, and the
 * tests compare its entries with the object count of the active scene. A deferred destroy is
 * requested from inside an update hook, so that the rest of that frame can be observed, while the
 * immediate form is mostly called between frames.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Scheduler.hpp"

#include <gtest/gtest.h>

namespace {
class Sleeper : public Probe {
public:
    using Probe::Probe;
    Routine sleep() {
        co_await WaitSeconds{0.05f};
        note("woke");
    }
};

// Three objects, with Child under Parent and Other on its own. The journal precedes the engine
// because members are destroyed in reverse order and the engine's shutdown still writes to it. The
// probes follow the engine because they are created in its scene.
struct Tree {
    Journal journal;
    Engine engine;
    Probe& parent = probeObject(journal, "Parent");
    Probe& child = probeObject(journal, "Child", &parent.gameObject());
    Probe& other = probeObject(journal, "Other");
    Tree() {
        // One frame gets the awake, enable and start entries over with, so the tests see only what
        // follows.
        engine.runFrame(1 / 60.0f);
        journal.clear();
    }
    size_t objectCount() { return engine.scenes().activeScene().objects().size(); }
};
} // namespace

TEST(Destroy, RemovesTheObjectAndItsChildrenAtTheEndOfTheFrame) {
    Tree t;
    size_t countDuringTheFrame = 0;
    t.other.onUpdate = [&](Probe&) {
        if (t.parent.gameObject().isDestroyed()) return;
        destroy(&t.parent.gameObject());
        EXPECT_TRUE(t.child.gameObject().isDestroyed());
        EXPECT_EQ(GameObject::find("Child"), nullptr);
        // Marked objects stay in the scene's list until the frame ends: 3 are counted here and 1
        // after the frame.
        countDuringTheFrame = t.objectCount();
    };
    t.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(countDuringTheFrame, 3u);
    EXPECT_EQ(t.objectCount(), 1u);
    // The mark is set during update, so the parent already misses the lateUpdate of the same
    // frame.
    EXPECT_EQ(countOf(t.journal, "Parent.lateUpdate"), 0);
    EXPECT_EQ(countOf(t.journal, "Parent.onDestroy"), 1);
    EXPECT_EQ(countOf(t.journal, "Child.onDestroy"), 1);
    EXPECT_EQ(countOf(t.journal, "Other.onDestroy"), 0);
}

TEST(Destroy, ImmediateRemovesTheObjectAndItsChildrenAtOnce) {
    Tree t;
    destroyImmediate(&t.parent.gameObject());
    EXPECT_EQ(t.objectCount(), 1u);
    // The whole tree is disabled before the first onDestroy, parent before child in both passes.
    EXPECT_EQ(t.journal,
              (Journal{"Parent.onDisable", "Child.onDisable", "Parent.onDestroy", "Child.onDestroy"}));
    t.engine.runFrames(2);
    EXPECT_EQ(countOf(t.journal, "Other.update"), 2);
}

TEST(Destroy, ImmediateOfAChildKeepsTheParent) {
    Tree t;
    destroyImmediate(&t.child.gameObject());
    EXPECT_EQ(t.parent.transform().childCount(), 0);
    t.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(countOf(t.journal, "Parent.update"), 1);
}

TEST(Destroy, DropsPendingCallbacksAndRoutinesOfTheObject) {
    Journal journal;
    Engine engine;
    GameObject& doomed = GameObject::create("Doomed");
    Sleeper& sleeper = doomed.addComponent<Sleeper>(journal, "D");
    sleeper.operation("Ping");
    Probe& survivor = probeObject(journal, "S");
    survivor.operation("Ping");
    engine.runFrame(0.02f);
    sleeper.invoke("Ping", 0.05f);
    sleeper.invokeRepeating("Ping", 0.01f, 0.01f);
    sleeper.startRoutine(sleeper.sleep());
    survivor.invoke("Ping", 0.05f);

    destroy(&doomed);
    // Ten frames of 0.02 s make 0.2 s, well past the 0.05 s delays, so a call that was still
    // pending would show up.
    engine.runFrames(10, 0.02f);
    EXPECT_EQ(countOf(journal, "D.Ping()"), 0);
    EXPECT_EQ(countOf(journal, "D.woke"), 0);
    EXPECT_EQ(countOf(journal, "S.Ping()"), 1);
    // A repeating call never runs out by itself, so zero pending calls means that it was removed
    // and not merely skipped.
    EXPECT_EQ(engine.scheduler().pendingInvokes(), 0u);
}

TEST(Destroy, AComponentRemovedBeforeItStartsNeverStarts) {
    Tree t;
    t.other.onUpdate = [&](Probe& self) {
        // The awake entry stays in the journal, so the component is added in the first of the
        // three frames only.
        if (countOf(t.journal, "Late.awake") > 0) return;
        Probe& late = self.gameObject().addComponent<Probe>(t.journal, "Late");
        destroy(&late);
    };
    t.engine.runFrames(3);
    EXPECT_EQ(countOf(t.journal, "Late.onDestroy"), 1);
    EXPECT_EQ(countOf(t.journal, "Late.start"), 0);
    EXPECT_EQ(t.other.gameObject().getComponents<Probe>().size(), 1u);
    EXPECT_EQ(countOf(t.journal, "Other.update"), 3);
}

TEST(Destroy, AnObjectMarkedForTheEndOfTheFrameCanStillBeRemovedAtOnce) {
    Tree t;
    bool done = false;
    t.other.onUpdate = [&](Probe&) {
        // std::exchange returns the old value, so the body runs once. In the second frame the
        // references to parent and child no longer point to live objects.
        if (std::exchange(done, true)) return;
        destroy(&t.child.gameObject());
        // Takes the child along while it is still marked for the end of the frame, which must then
        // cope with its being gone already.
        destroyImmediate(&t.parent.gameObject());
    };
    t.engine.runFrame(1 / 60.0f);
    t.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(t.objectCount(), 1u);
}
