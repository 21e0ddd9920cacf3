/*
 * Keeps the clip, volume and loop setting here and passes each change on to a player taken once
 * from the engine's audio service in the constructor. Without an engine or service at that moment
 * m_player stays null, so later calls only change the stored settings.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"

#include <algorithm>

AudioSource::AudioSource() {
    if (Engine::exists() && Engine::instance().services().audio)
        m_player = Engine::instance().services().audio->createPlayer();
}

AudioSource::~AudioSource() = default;

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    m_clip = std::move(clip);
    if (m_player) m_player->setClip(m_clip);
}

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_player) m_player->setVolume(m_volume);
}

void AudioSource::setLoop(bool loop) {
    m_loop = loop;
    if (m_player) m_player->setLoop(loop);
}

void AudioSource::play() {
    if (m_player) m_player->play();
}

void AudioSource::stop() {
    if (m_player) m_player->stop();
}

bool AudioSource::isPlaying() const {
    return m_player && m_player->isPlaying();
}
