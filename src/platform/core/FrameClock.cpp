/*
 * Measures and paces frames from one stored time stamp, so waiting takes account of work done
 * since the tick: at 50 frames per second, 15 ms of work leaves 5 ms to sleep.
 */
#include "platform/core/FrameClock.hpp"

#include <algorithm>
#include <thread>

float FrameClock::tick(Clock::time_point now) {
    const std::optional<Clock::time_point> previous = m_last;
    m_last = now;
    if (!previous) return FIRST_FRAME_SECONDS;
    const float seconds = std::chrono::duration<float>(now - *previous).count();
    return std::clamp(seconds, 0.0f, MAX_FRAME_SECONDS);
}

void FrameClock::waitForNextFrame(int framesPerSecond) const {
    if (framesPerSecond <= 0 || !m_last) return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    std::this_thread::sleep_until(*m_last + period);
}
