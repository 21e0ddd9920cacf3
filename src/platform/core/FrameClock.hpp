#pragma once

#include <chrono>
#include <optional>

/// Real frame times for the game loop, and the pacing of frames where the display does not pace them.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// A stall longer than this (a window being dragged, a debugger) counts as this long, so that one
    /// frame never advances the game by seconds; the engine caps the physics steps on top of it.
    static constexpr float MAX_FRAME_SECONDS = 0.25f;
    /// What the first frame counts as, before there is a previous one.
    static constexpr float FIRST_FRAME_SECONDS = 1.0f / 60.0f;

    /// Seconds since the previous call, at most `MAX_FRAME_SECONDS`.
    float tick() { return tick(Clock::now()); }
    float tick(Clock::time_point now);
    /// Sleeps until `1 / framesPerSecond` seconds have passed since the last tick (no sleep for a rate
    /// of 0 or less).
    void waitForNextFrame(int framesPerSecond) const;

private:
    std::optional<Clock::time_point> m_last;
};
