/*
 * Keeps plain pointers to all living players, whoever owns them, and moves their clocks on
 * together. One-shots are also owned here, until `update` finds them finished. Players take
 * themselves off the list through `forget` when destroyed.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>

Audio::~Audio() {
    // One-shots go first because their destructors still call back into this object; players owned
    // elsewhere are then cut loose.
    m_oneShots.clear();
    for (AudioPlayer* player : m_players)
        player->m_audio = nullptr;
}

std::unique_ptr<AudioPlayer> Audio::createPlayer() {
    std::unique_ptr<AudioPlayer> player(new AudioPlayer(this, false));
    m_players.push_back(player.get());
    return player;
}

void Audio::playOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    std::unique_ptr<AudioPlayer> player(new AudioPlayer(this, true));
    m_players.push_back(player.get());
    player->setClip(std::move(clip));
    player->setVolume(volume);
    player->play();
    m_oneShots.push_back(std::move(player));
}

void Audio::setGlobalVolume(float volume) {
    m_globalVolume = std::clamp(volume, 0.0f, 1.0f);
    // A playing player at 0.5 under a global volume of 0.4 is heard at 0.2.
    for (AudioPlayer* player : m_players)
        if (player->isPlaying()) deviceVolume(*player, heardVolume(*player));
}

void Audio::update(float realSeconds) {
    for (AudioPlayer* player : m_players)
        player->advance(realSeconds);
    // Done after the loop, since destroying a one-shot erases it from `m_players`.
    std::erase_if(m_oneShots,
                  [](const std::unique_ptr<AudioPlayer>& player) { return !player->isPlaying(); });
}

std::vector<PlayingSound> Audio::playing() const {
    std::vector<PlayingSound> sounds;
    for (const AudioPlayer* player : m_players) {
        if (!player->isPlaying()) continue;
        sounds.push_back({player->clip()->name(), player->time(), player->volume(), heardVolume(*player),
                          player->loop(), player->m_oneShot});
    }
    return sounds;
}

void Audio::forget(AudioPlayer& player) {
    std::erase(m_players, &player);
}
