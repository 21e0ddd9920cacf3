#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioPlayer.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// What one player is doing right now, for tests and the debug log.
struct PlayingSound {
    std::string clip;      ///< the clip's name
    float time = 0;        ///< seconds into the clip
    float volume = 1;      ///< the player's own volume
    float heardVolume = 1; ///< the player's volume times the global volume
    bool loop = false;
    bool oneShot = false; ///< played by `playOneShot`
};

/// The sound service: clips, players, one-shot effects and the global volume.
///
/// The state (what plays, from when, at which volume) is kept here on the game's real-time clock,
/// the same in every implementation; an implementation with a sound device mirrors it through the
/// device hooks. The engine calls `update` once a frame with the frame's real (unscaled) seconds, so
/// sound runs on while the game is frozen. Use from the game thread only.
class Audio {
public:
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Loads a WAV or Ogg Vorbis file. Returns nullptr, after a log line naming the file and what is
    /// wrong, when it cannot be read.
    virtual std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file) = 0;

    /// A new player, stopped, with no clip, volume 1, not looping.
    std::unique_ptr<AudioPlayer> createPlayer();
    /// Plays `clip` once at `volume` (0 to 1) on a player of its own. One-shots overlap freely, are
    /// never cut off by later ones and end with their clip. A null clip plays nothing.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);

    /// Multiplies every player's volume; 0 mutes everything, 1 is normal. Clamped to 0..1.
    void setGlobalVolume(float volume);
    float globalVolume() const { return m_globalVolume; }

    /// Advances every player by `realSeconds`; players whose clip ended stop, one-shots go.
    void update(float realSeconds);

    /// Every playing player, in the order they were created.
    std::vector<PlayingSound> playing() const;

protected:
    Audio() = default;

    // The sound device's side, called on every change of state; the defaults do nothing (no device).
    /// `player` started its clip from the start; `heardVolume` is its volume times the global one.
    virtual void deviceStart(const AudioPlayer& /*player*/, float /*heardVolume*/) {}
    /// `player` was stopped before its clip ended (not called when a clip ends by itself).
    virtual void deviceStop(const AudioPlayer& /*player*/) {}
    /// The volume a playing `player` is heard at changed.
    virtual void deviceVolume(const AudioPlayer& /*player*/, float /*heardVolume*/) {}

private:
    friend class AudioPlayer;
    float heardVolume(const AudioPlayer& player) const { return player.volume() * m_globalVolume; }
    void forget(AudioPlayer& player);

    std::vector<AudioPlayer*> m_players;
    std::vector<std::unique_ptr<AudioPlayer>> m_oneShots;
    float m_globalVolume = 1;
};
