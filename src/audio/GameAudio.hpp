#pragma once

#include <memory>
#include <string>
#include <string_view>

class AudioClip;
class GameMusicManager;
class GameObject;
class SoundsManager;

/// Puts the game's sound players on scene objects, with every clip loaded by its name from the built
/// sound files (`audio/<name in snake_case>.wav`: `coinClip` is `audio/coin_clip.wav`).
class GameAudio {
public:
    /// Adds a looping music source and the music manager with all its tracks and effects.
    static GameMusicManager& addMusicManager(GameObject& object);
    /// Adds the button-click player and the manager that plays it.
    static SoundsManager& addSoundsManager(GameObject& object);

    /// The sound file of a clip, relative to the assets folder.
    static std::string clipFile(std::string_view clipName);
    /// The clip of that name through the engine's sound service, read once per run; nullptr (after a
    /// log line from the service) when the file cannot be read, and nullptr without a service.
    static std::shared_ptr<const AudioClip> loadClip(std::string_view clipName);
};
