#pragma once

#include <memory>
#include <string>
#include <vector>

class Audio;
class AudioClip;
class GameMusicManager;

namespace testsupport {

/// Seconds of the made-up star track: the star's protection lasts as long.
constexpr float MADE_UP_STAR_SECONDS = 10;
/// Seconds of the made-up flag-down effect.
constexpr float MADE_UP_FLAG_SECONDS = 1.5f;

/// A clip that exists only by name and length (enough for a sound service without a device).
std::shared_ptr<const AudioClip> madeUpClip(const std::string& name, float seconds = 30);

/// A music manager in the running scene with a looping source at `volume` and made-up clips named
/// after their place: tracks "main", "castle", "water", "clouds", "underground", "boss", "star";
/// effects "coin", "flag", "clear". Its set-up runs as the scene's would: it registers at once and
/// starts in the next frame.
GameMusicManager& makeMusicManager(float volume = 1);

/// The track the music player plays, "" when none plays.
std::string playingMusic(const Audio& audio);
/// The music player's own volume; -1 when none plays.
float musicVolume(const Audio& audio);
/// The one-shot effects playing, oldest first.
std::vector<std::string> playingEffects(const Audio& audio);

} // namespace testsupport
