#include "platform/sdl/SdlAudio.hpp"

#include "platform/audio/AudioFileLength.hpp"
#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

/// The rate the clips are made at. The mixer runs at it and SDL converts the mix to the device's own
/// rate, so clips load without resampling: SDL_mixer's resampling on load cuts the last samples off
/// Ogg clips (up to 1024 at 44.1 kHz), which shortens them and breaks a track's loop.
constexpr int SAMPLE_RATE = 22050;
constexpr int OUTPUT_CHANNELS = 2;
/// Samples per mixing buffer: about 23 ms of latency at 22.05 kHz.
constexpr int BUFFER_SAMPLES = 512;
constexpr int FIRST_CHANNELS = 32;
/// Beyond this many sounds at once a new one-shot is dropped rather than starving the mixer.
constexpr int MAX_CHANNELS = 256;

// Scales a volume of 0 to 1 to the mixer's 0 to 128, so 0.5 becomes 64.
int mixerVolume(float heardVolume) {
    return static_cast<int>(std::lround(heardVolume * MIX_MAX_VOLUME));
}

} // namespace

/// A clip as the mixer plays it: the file it streams from, or its samples once first played.
class SdlAudio::Clip final : public AudioClip {
public:
    Clip(std::string name, float length, std::string file)
        : AudioClip(std::move(name), length), m_file(std::move(file)) {}
    ~Clip() override {
        if (m_chunk) Mix_FreeChunk(m_chunk);
    }

    bool streamed() const { return length() > STREAM_SECONDS; }
    const std::string& file() const { return m_file; }

    /// The samples, decoded at the first call; nullptr when they cannot be (logged once).
    Mix_Chunk* chunk() const {
        if (m_chunk || m_failed) return m_chunk;
        m_chunk = Mix_LoadWAV(m_file.c_str());
        m_failed = m_chunk == nullptr;
        if (m_failed) Log::debug("audio: cannot decode " + m_file + ": " + Mix_GetError());
        return m_chunk;
    }

private:
    std::string m_file;
    mutable Mix_Chunk* m_chunk = nullptr;
    mutable bool m_failed = false;
};

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::debug(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, 0) !=
        0) {
        Log::debug(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                   "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_channelOwners.assign(Mix_AllocateChannels(FIRST_CHANNELS), nullptr);
    m_open = true;
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    closeStream();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudio::loadClip(const std::filesystem::path& file) {
    std::string error;
    std::optional<float> length = audioFileLength(file, error);
    if (!length) {
        Log::debug("audio: cannot load clip " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<Clip>(file.filename().string(), *length, file.string());
}

void SdlAudio::deviceStart(const AudioPlayer& player, float heardVolume) {
    auto* clip = dynamic_cast<const Clip*>(player.clip().get());
    if (!m_open || !clip) return;
    deviceStop(player);
    if (clip->streamed())
        startStream(player, *clip, heardVolume);
    else
        startChannel(player, *clip, heardVolume);
}

void SdlAudio::startChannel(const AudioPlayer& player, const Clip& clip, float heardVolume) {
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return;
    int channel = freeChannel();
    if (channel < 0) {
        Log::debug("audio: " + std::to_string(MAX_CHANNELS) + " sounds already play; dropped " + clip.name());
        return;
    }
    // Volume first, so that the first mixed buffer is already heard at the right level.
    Mix_Volume(channel, mixerVolume(heardVolume));
    if (Mix_PlayChannel(channel, chunk, player.loop() ? -1 : 0) < 0) {
        Log::debug("audio: cannot play " + clip.name() + ": " + Mix_GetError());
        return;
    }
    m_channelOwners[channel] = &player;
}

void SdlAudio::startStream(const AudioPlayer& player, const Clip& clip, float heardVolume) {
    closeStream();
    m_stream = Mix_LoadMUS(clip.file().c_str());
    if (!m_stream) {
        Log::debug("audio: cannot stream " + clip.file() + ": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(heardVolume));
    if (Mix_PlayMusic(m_stream, player.loop() ? -1 : 0) < 0) {
        Log::debug("audio: cannot play " + clip.name() + ": " + Mix_GetError());
        closeStream();
        return;
    }
    m_streamOwner = &player;
}

void SdlAudio::closeStream() {
    if (m_stream) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_stream);
        m_stream = nullptr;
    }
    m_streamOwner = nullptr;
}

// Asks the mixer rather than the owner table, since entries stay after a sound ends. When all are
// busy the count doubles, 32 to 64, 128 and 256, and the next pass finds one of the new channels.
int SdlAudio::freeChannel() {
    for (;;) {
        for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel)
            if (!Mix_Playing(int(channel))) return int(channel);
        int count = int(m_channelOwners.size());
        int grown = count < MAX_CHANNELS ? Mix_AllocateChannels(std::min(count * 2, MAX_CHANNELS)) : count;
        // Reached at the cap, and also when the mixer adds no channels, which would otherwise loop
        // forever.
        if (grown <= count) return -1;
        m_channelOwners.resize(grown, nullptr);
    }
}

void SdlAudio::deviceStop(const AudioPlayer& player) {
    if (m_streamOwner == &player) closeStream();
    for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel) {
        if (m_channelOwners[channel] != &player) continue;
        Mix_HaltChannel(int(channel));
        m_channelOwners[channel] = nullptr;
    }
}

void SdlAudio::deviceVolume(const AudioPlayer& player, float heardVolume) {
    if (m_streamOwner == &player) Mix_VolumeMusic(mixerVolume(heardVolume));
    for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel)
        if (m_channelOwners[channel] == &player) Mix_Volume(int(channel), mixerVolume(heardVolume));
}
