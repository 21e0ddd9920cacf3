/*
 * Tests coroutines that a behaviour starts and the engine resumes frame by frame. Each routine
 * notes its progress in a journal, so the tests can tell how far it got after a given number of
 * frames. Waits are measured in scaled game time, in unscaled time or in frames. A routine ends
 * early when it is stopped or its object is deactivated.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

namespace {
constexpr float FRAME = 0.02f;

// Derives from Behaviour directly and logs no hooks, so the journal holds routine entries only and
// can be compared whole.
class Waiter : public Behaviour {
public:
    explicit Waiter(Journal& journal) : m_journal(journal) {}

    Routine waitGame(float seconds) {
        note("game begins");
        co_await WaitSeconds{seconds};
        note("game ends");
    }
    Routine waitReal(float seconds) {
        co_await WaitRealSeconds{seconds};
        note("real ends");
    }
    Routine countFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Noted before the wait, so the first entry is written while startRoutine runs.
            note("frame " + std::to_string(Time::frameCount()));
            co_await WaitFrame{};
        }
    }

private:
    void note(const std::string& what) { m_journal.push_back("W." + what); }
    Journal& m_journal;
};

// The journal outlives the engine, as members are destroyed in reverse order. One frame has run
// when a test begins, so the frame count stands at 1.
struct Fixture {
    Journal journal;
    Engine engine;
    Waiter& waiter = GameObject::create("W").addComponent<Waiter>(journal);
    Fixture() {
        engine.runFrame(FRAME);
        journal.clear();
    }
};
} // namespace

TEST(Routines, RunAtOnceUpToTheirFirstWait) {
    Fixture f;
    f.waiter.startRoutine(f.waiter.waitGame(0.05f));
    EXPECT_EQ(f.journal, (Journal{"W.game begins"}));
}

TEST(Routines, GameSecondWaitsHaltAtTimeScaleZeroWhileRealOnesGoOn) {
    Fixture f;
    f.waiter.startRoutine(f.waiter.waitGame(0.05f));
    f.waiter.startRoutine(f.waiter.waitReal(0.05f));
    Time::setTimeScale(0);
    // Ten frames add 0.2 s of unscaled time, enough for the 0.05 s real wait, and no game time.
    f.engine.runFrames(10, FRAME);
    EXPECT_EQ(countOf(f.journal, "W.real ends"), 1);
    EXPECT_EQ(countOf(f.journal, "W.game ends"), 0);
    Time::setTimeScale(1);
    // Two frames give 0.04 s of game time, still short of 0.05 s. The third brings it to 0.06 s.
    f.engine.runFrames(2, FRAME);
    EXPECT_EQ(countOf(f.journal, "W.game ends"), 0);
    f.engine.runFrame(FRAME);
    EXPECT_EQ(countOf(f.journal, "W.game ends"), 1);
}

TEST(Routines, FrameWaitsResumeInTheNextFrame) {
    Fixture f;
    f.waiter.startRoutine(f.waiter.countFrames(3));
    // Two frames more than needed, to show that the loop ends after its third entry.
    f.engine.runFrames(5, FRAME);
    EXPECT_EQ(f.journal, (Journal{"W.frame 1", "W.frame 2", "W.frame 3"}));
}

TEST(Routines, StopRoutineEndsOneAndStopAllRoutinesEndsTheRest) {
    Fixture f;
    const RoutineId first = f.waiter.startRoutine(f.waiter.waitGame(0.05f));
    f.waiter.startRoutine(f.waiter.waitReal(0.05f));
    f.waiter.startRoutine(f.waiter.waitReal(0.2f));
    f.waiter.stopRoutine(first);
    // At 0.06 s the 0.05 s real wait is over and the 0.2 s one still runs, leaving one routine for
    // stopAllRoutines to end.
    f.engine.runFrames(3, FRAME);
    EXPECT_EQ(f.journal, (Journal{"W.game begins", "W.real ends"}));
    f.waiter.stopAllRoutines();
    f.engine.runFrames(20, FRAME);
    EXPECT_EQ(f.journal, (Journal{"W.game begins", "W.real ends"}));
}

TEST(Routines, EndWhenTheirObjectIsDeactivated) {
    Fixture f;
    f.waiter.startRoutine(f.waiter.waitGame(0.05f));
    f.waiter.gameObject().setActive(false);
    // Switched back on before any frame runs: the routine is ended by the deactivation itself and
    // does not resume.
    f.waiter.gameObject().setActive(true);
    f.engine.runFrames(10, FRAME);
    EXPECT_EQ(countOf(f.journal, "W.game ends"), 0);
}
