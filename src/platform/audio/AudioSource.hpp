#pragma once

#include "platform/core/Component.hpp"

#include <memory>

class AudioClip;
class AudioPlayer;

/// A sound player on an object, like a music source: a clip, a volume and looping, played from the
/// start and stopped. It plays through the engine's sound service (`Services::audio`); without one
/// it keeps its settings and stays silent. The sound stops when the component goes with its object.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Changes the clip; a playing source stops (play again to hear the new clip).
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    /// Volume from 0 to 1 (clamped), applied at once, also while playing.
    void setVolume(float volume);
    float volume() const { return m_volume; }
    /// Whether play repeats the clip until stopped; takes effect at the next play.
    void setLoop(bool loop);
    bool loop() const { return m_loop; }

    /// Plays the clip from its start (restarts when already playing); nothing without a clip.
    void play();
    /// Stops at once.
    void stop();
    /// True from `play` until `stop` or the end of a clip that does not loop; false without a service.
    bool isPlaying() const;

private:
    std::unique_ptr<AudioPlayer> m_player;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
};
