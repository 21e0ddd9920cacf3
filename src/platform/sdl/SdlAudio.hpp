#pragma once

#include "platform/audio/Audio.hpp"

#include <vector>

/// Audio through SDL_mixer: every clip is decoded into memory and every player plays on a mixer
/// channel of its own, so one-shots overlap freely (channels are added when all are busy). When no
/// sound device can be opened the log says why and the service runs silently with the same state.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    /// True when a sound device is open.
    bool hasDevice() const { return m_open; }

    std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file) override;

protected:
    void deviceStart(const AudioPlayer& player, float heardVolume) override;
    void deviceStop(const AudioPlayer& player) override;
    void deviceVolume(const AudioPlayer& player, float heardVolume) override;

private:
    /// A channel that plays nothing, growing the mixer's channels when all are busy; -1 at the cap.
    int freeChannel();

    bool m_open = false;
    int m_frequency = 0;
    int m_bytesPerFrame = 0;
    /// The player that last started on each channel; a channel's sound belongs to it while playing.
    std::vector<const AudioPlayer*> m_channelOwners;
};
