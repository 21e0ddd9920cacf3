/*
 * Steps an engine through frames of one fixed length, so results do not depend on the machine's
 * speed.
 */
#include "support/FrameSteps.hpp"

#include "platform/core/Engine.hpp"

namespace testsupport {

void runFrames(Engine& engine, int count) {
    engine.runFrames(count, FRAME_SECONDS);
}

void runSeconds(Engine& engine, float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.11 s is 6.6 frames and runs 7.
    runFrames(engine, static_cast<int>(seconds / FRAME_SECONDS + 0.5f));
}

bool runUntil(Engine& engine, const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit / FRAME_SECONDS); ++i) {
        if (done()) return true;
        runFrames(engine, 1);
    }
    // Asks once more, because the last frame may have fulfilled the condition.
    return done();
}

} // namespace testsupport
