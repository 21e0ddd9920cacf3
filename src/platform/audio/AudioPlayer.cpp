/*
 * Tracks play state and position by adding up elapsed seconds, and reports changes to the owning
 * `Audio` while that exists.
 */
#include "platform/audio/AudioPlayer.hpp"

#include "platform/audio/Audio.hpp"

#include <algorithm>
#include <cmath>

AudioPlayer::~AudioPlayer() {
    if (!m_audio) return;
    stop();
    m_audio->forget(*this);
}

void AudioPlayer::setClip(std::shared_ptr<const AudioClip> clip) {
    // Stopped first, so the device hook still sees the old clip.
    stop();
    m_clip = std::move(clip);
}

void AudioPlayer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_playing && m_audio) m_audio->deviceVolume(*this, m_audio->heardVolume(*this));
}

void AudioPlayer::play() {
    if (!m_clip) return;
    m_playing = true;
    m_time = 0;
    if (m_audio) m_audio->deviceStart(*this, m_audio->heardVolume(*this));
}

void AudioPlayer::stop() {
    if (!m_playing) return;
    m_playing = false;
    m_time = 0;
    if (m_audio) m_audio->deviceStop(*this);
}

void AudioPlayer::advance(float seconds) {
    if (!m_playing) return;
    m_time += seconds;
    float length = m_clip->length();
    if (m_time < length) return;
    // Keeps the overshoot: at 4.5 s a 2 s clip continues from 0.5. A clip of length 0 ends even
    // when looping, as `fmod` by 0 gives NaN.
    if (m_loop && length > 0) {
        m_time = std::fmod(m_time, length);
        return;
    }
    m_playing = false;
    m_time = 0;
}
