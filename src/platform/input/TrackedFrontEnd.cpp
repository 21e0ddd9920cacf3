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
        // Both edges in one frame: a key still held went up and down again (a new press), one let go
        // went down and up (a tap). Written in that order, the replay ends the frame the same way.
        const bool upFirst = input.pressed(key) && input.released(key) && input.held(key);
        if (upFirst) m_recorded.add({m_frame, true, key, false, {}});
        if (input.pressed(key)) m_recorded.add({m_frame, true, key, true, {}});
        if (input.released(key) && !upFirst) m_recorded.add({m_frame, true, key, false, {}});
    }
    for (const PointerEvent& p : input.pointerEvents())
        m_recorded.add({m_frame, false, Key::Space, true, p});
}
