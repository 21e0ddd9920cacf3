/*
 * Polls the wrapped front end, applies the track's events for the current frame on top, then
 * records the combined input, so recording during a replay captures both.
 */
#include "platform/input/TrackedFrontEnd.hpp"

#include "platform/core/Engine.hpp"

void TrackedFrontEnd::pollEvents(Engine& engine) {
    m_inner.pollEvents(engine);
    if (m_playback) m_playback->apply(m_frame, engine.input());
    if (m_recording) recordFrame(engine.input());
    // Advanced last, so replay and recording share one number per frame, starting at 0.
    ++m_frame;
}

void TrackedFrontEnd::recordFrame(const Input& input) {
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (!InputTrack::keyFromName(InputTrack::keyName(key))) continue;
        // A key pressed and let go within one frame is written as both edges, down first.
        if (input.pressed(key)) m_recorded.add({m_frame, true, key, true, {}});
        if (input.released(key)) m_recorded.add({m_frame, true, key, false, {}});
    }
    for (const PointerEvent& p : input.pointerEvents())
        m_recorded.add({m_frame, false, Key::Space, true, p});
}
