#include "screens/FrameRateOverlay.hpp"

#include "screens/ScriptedInput.hpp"

#include "platform/core/Engine.hpp"

#include <gtest/gtest.h>

TEST(FrameRateOverlay, F3ShowsAndHidesTheFramesPerSecondAndTheFrameTimeOfTheLastHalfSecond) {
    Engine engine;
    ScriptedInput input;
    engine.setFrontEnd(&input);
    FrameRateOverlay& overlay = FrameRateOverlay::create(false);
    engine.runFrames(2);
    EXPECT_FALSE(overlay.shown());

    input.tap(Key::F3);
    engine.runFrames(60);
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.text(), "60 fps  16.7 ms");
    engine.runFrames(32, 1.0f / 30.0f);
    EXPECT_EQ(overlay.text(), "30 fps  33.3 ms");

    input.tap(Key::F3);
    engine.runFrames(2);
    EXPECT_FALSE(overlay.shown());
}
