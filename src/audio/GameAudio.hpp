#pragma once

#include <memory>
#include <string>
#include <string_view>

class AudioClip;
class GameMusicManager;
class GameObject;
class SoundsManager;

/// Puts the game's sound players on scene objects, with every clip loaded by its name from the built
/// Ogg Vorbis files (`audio/<name in snake_case>.ogg`: `coinClip` is `audio/coin_clip.ogg`).
class GameAudio {
public:
    /// Adds a looping music source and the music manager with all its tracks and effects; its main
    /// track is the theme of the current level's world.
    static GameMusicManager& addMusicManager(GameObject& object);
    /// Adds the button-click player and the manager that plays it.
    static SoundsManager& addSoundsManager(GameObject& object);

    /// The clip name of the theme of the world that `level` lies in (20 levels a world): `MainMusic`
    /// for the first world, `World2Music` to `World4Music` for the others.
    static std::string worldTheme(int level);
    /// The sound file of a clip, relative to the assets folder.
    static std::string clipFile(std::string_view clipName);
    /// The clip of that name through the engine's sound service, read once per run; nullptr (after a
    /// log line from the service) when the file cannot be read, and nullptr without a service.
    static std::shared_ptr<const AudioClip> loadClip(std::string_view clipName);
};
