#pragma once

#include <functional>

class Engine;

namespace testsupport {

/// The fixed frame time of behaviour tests, as `hopland --headless` runs.
inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

/// Runs `count` frames of FRAME_SECONDS.
void runFrames(Engine& engine, int count);
/// Runs the frames closest to `seconds` of game time at time scale 1.
void runSeconds(Engine& engine, float seconds);
/// Runs frames until `done` holds, at most `limit` seconds' worth; true when it did.
bool runUntil(Engine& engine, const std::function<bool()>& done, float limit);

} // namespace testsupport
