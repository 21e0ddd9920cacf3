#pragma once

#include <memory>

class Audio;
class AudioClip;

/// Plays one clip at a time, like a music source: clip, volume and looping, play from the start, stop.
/// Made by `Audio::createPlayer`. Destroying the player stops its sound. A player that outlives its
/// `Audio` keeps its settings and stays silent.
class AudioPlayer {
public:
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Changes the clip; a playing player stops (play again to hear the new clip).
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    /// Volume from 0 to 1 (clamped), applied at once, also while playing. Heard as this times the
    /// global volume.
    void setVolume(float volume);
    float volume() const { return m_volume; }
    /// Whether play repeats the clip until stopped; takes effect at the next play.
    void setLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }

    /// Plays the clip from its start (restarts when already playing); does nothing without a clip.
    void play();
    /// Stops at once; does nothing when not playing.
    void stop();
    /// True from `play` until `stop`, or until the clip's end when not looping.
    bool isPlaying() const { return m_playing; }
    /// Seconds into the clip (wrapping while looping); 0 when stopped.
    float time() const { return m_time; }

private:
    friend class Audio;
    AudioPlayer(Audio* audio, bool oneShot) : m_audio(audio), m_oneShot(oneShot) {}
    /// Moves on by `seconds` of real time; a clip that is not looping ends at its length.
    void advance(float seconds);

    Audio* m_audio;
    bool m_oneShot;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playing = false;
    float m_time = 0;
};
