#pragma once

#include "platform/core/FrontEnd.hpp"
#include "platform/input/InputTrack.hpp"

#include <optional>
#include <string>

/// Wraps a front end to replay an input track into each frame and/or record the frame's input.
/// Track events are applied after the wrapped front end's own events, so a replay and a live
/// keyboard can be combined.
class TrackedFrontEnd : public FrontEnd {
public:
    explicit TrackedFrontEnd(FrontEnd& inner) : m_inner(inner) {}

    /// Replays `track` from the next frame on (frame 0 is the first frame run through this front end).
    void play(InputTrack track) { m_playback = std::move(track); }
    /// Records every key edge and pointer event of the frames run through this front end.
    void record() { m_recording = true; }
    /// What was recorded so far.
    const InputTrack& recorded() const { return m_recorded; }

    void pollEvents(Engine& engine) override;
    void render(Engine& engine) override { m_inner.render(engine); }

private:
    void recordFrame(const Input& input);

    FrontEnd& m_inner;
    std::optional<InputTrack> m_playback;
    InputTrack m_recorded;
    bool m_recording = false;
    unsigned long long m_frame = 0;
};
