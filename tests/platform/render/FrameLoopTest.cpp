/*
 * Tests how real time becomes frame times and fixed steps, with made-up time points where
 * possible, so that only the pacing test really waits.
 */
#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrameClock.hpp"
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {
class StepCounter : public Behaviour {
public:
    void fixedUpdate() override { ++steps; }
    int steps = 0;
};

FrameClock::Clock::time_point at(double seconds) {
    return FrameClock::Clock::time_point(
        std::chrono::duration_cast<FrameClock::Clock::duration>(std::chrono::duration<double>(seconds)));
}
} // namespace

TEST(FrameLoop, FrameTimesAreRealUpToAStallCap) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.tick(at(100)), FrameClock::FIRST_FRAME_SECONDS);
    EXPECT_NEAR(clock.tick(at(100.016)), 0.016f, 1e-4f);
    EXPECT_NEAR(clock.tick(at(100.050)), 0.034f, 1e-4f);
    // The real gap is 2.95 s, but the clock reports no more than its cap. The next tick counts
    // from 103 again.
    EXPECT_FLOAT_EQ(clock.tick(at(103)), FrameClock::MAX_FRAME_SECONDS);
    EXPECT_NEAR(clock.tick(at(103.016)), 0.016f, 1e-4f);
}

TEST(FrameLoop, ALongFrameRunsAtMostTheStepCapAndDropsTheRest) {
    for (float stall : {FrameClock::MAX_FRAME_SECONDS, 5.0f}) {
        SCOPED_TRACE(stall);
        Engine engine;
        StepCounter& counter = GameObject::create("Counter").addComponent<StepCounter>();
        engine.runFrame(0);
        engine.runFrame(stall);
        // A stall of 5 s would be 250 steps of 0.02 s, so the cap decides there. The small
        // addition keeps a quotient such as 4.9999 from being cut to 4.
        EXPECT_EQ(counter.steps,
                  std::min(Engine::MAX_STEPS_PER_FRAME, static_cast<int>(stall / 0.02f + 1e-3f)));
        counter.steps = 0;
        // No backlog: the next ordinary frame steps as if nothing had happened.
        engine.runFrame(1 / 60.0f);
        // 1/60 s is shorter than one 0.02 s step, so a second step could only come from leftover
        // time.
        EXPECT_LE(counter.steps, 1);
    }
}

TEST(FrameLoop, PacesFramesToTheRequestedRate) {
    FrameClock clock;
    clock.tick();
    const auto start = FrameClock::Clock::now();
    clock.waitForNextFrame(50);
    const double waited = std::chrono::duration<double>(FrameClock::Clock::now() - start).count();
    // At 50 frames a second a frame lasts 20 ms. The lower bound leaves room for time spent since
    // the tick.
    EXPECT_GE(waited, 0.015);
}
