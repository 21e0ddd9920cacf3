/*
 * Builds a music manager that needs no sound files and reads back what the audio service is
 * playing. The clips carry only a name and a length, so tests can recognise a track by its name.
 * Music and effects share one list of playing sounds and are told apart by the one-shot flag.
 */
#include "support/MusicTestKit.hpp"

#include "audio/GameMusicManager.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"

namespace testsupport {

std::shared_ptr<const AudioClip> madeUpClip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, seconds);
}

GameMusicManager& makeMusicManager(float volume) {
    GameMusicManager* manager = nullptr;
    // The object is filled inside the builder, so the source and all clips are in place when the
    // manager's set-up runs. The builder also hands the manager out through the captured pointer,
    // which is why it can be returned below.
    Templates::instantiate(
        [&](GameObject& root) {
            auto& source = root.addComponent<AudioSource>();
            source.setLoop(true);
            source.setVolume(volume);
            manager = &root.addComponent<GameMusicManager>();
            manager->MainMusic = madeUpClip("main");
            manager->CastleMusic = madeUpClip("castle");
            manager->WaterMusic = madeUpClip("water");
            manager->CloudsMusic = madeUpClip("clouds");
            manager->UndergroundMusic = madeUpClip("underground");
            manager->BossMusic = madeUpClip("boss");
            manager->StarMusic = madeUpClip("star", MADE_UP_STAR_SECONDS);
            manager->coinClip = madeUpClip("coin", 0.2f);
            manager->flagDownClip = madeUpClip("flag", MADE_UP_FLAG_SECONDS);
            manager->levelClearClip = madeUpClip("clear", 2);
        },
        "MusicManager", {0, 0, 0});
    return *manager;
}

// Takes the first sound that is not a one-shot, so it expects the music player to be the only such
// source.
std::string playingMusic(const Audio& audio) {
    for (const PlayingSound& sound : audio.playing())
        if (!sound.oneShot) return sound.clip;
    return "";
}

float musicVolume(const Audio& audio) {
    for (const PlayingSound& sound : audio.playing())
        if (!sound.oneShot) return sound.volume;
    // No real volume is negative, so silence stays distinct from music turned down to 0.
    return -1;
}

std::vector<std::string> playingEffects(const Audio& audio) {
    std::vector<std::string> out;
    for (const PlayingSound& sound : audio.playing())
        if (sound.oneShot) out.push_back(sound.clip);
    return out;
}

} // namespace testsupport
