#pragma once

#include "platform/audio/Audio.hpp"

#include <vector>

struct _Mix_Music;

/// Audio through SDL_mixer. Short clips (effects) are decoded into memory at their first play and
/// kept; every player of one plays on a mixer channel of its own, so one-shots overlap freely
/// (channels are added when all are busy). Long clips (music) stream from their file while they
/// play, one at a time: the last one started is heard. The streams are decoded where the mixer
/// runs, on the sound device's thread or, in a browser, in its audio callback on the main thread.
/// When no sound device can be opened the log says why and the service runs silently with the same
/// state.
class SdlAudio final : public Audio {
public:
    /// Clips longer than this, in seconds, stream.
    static constexpr float STREAM_SECONDS = 5;

    SdlAudio();
    ~SdlAudio() override;

    /// True when a sound device is open.
    bool hasDevice() const { return m_open; }

    /// Reads only the file's headers; nothing is decoded until the clip plays.
    std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file) override;

protected:
    void deviceStart(const AudioPlayer& player, float heardVolume) override;
    void deviceStop(const AudioPlayer& player) override;
    void deviceVolume(const AudioPlayer& player, float heardVolume) override;

private:
    class Clip;
    void startChannel(const AudioPlayer& player, const Clip& clip, float heardVolume);
    void startStream(const AudioPlayer& player, const Clip& clip, float heardVolume);
    void closeStream();
    /// A channel that plays nothing, growing the mixer's channels when all are busy; -1 at the cap.
    int freeChannel();

    bool m_open = false;
    /// The player that last started on each channel; a channel's sound belongs to it while playing.
    std::vector<const AudioPlayer*> m_channelOwners;
    /// The open stream and the player that started it.
    _Mix_Music* m_stream = nullptr;
    const AudioPlayer* m_streamOwner = nullptr;
};
