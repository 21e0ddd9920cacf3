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

/// A clip decoded by SDL_mixer.
class SdlClip final : public AudioClip {
public:
    SdlClip(std::string name, float length, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length), m_chunk(chunk) {}
    ~SdlClip() override { Mix_FreeChunk(m_chunk); }
    Mix_Chunk* chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
};

int mixerVolume(float heardVolume) {
    return static_cast<int>(std::lround(heardVolume * MIX_MAX_VOLUME));
}

} // namespace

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
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&m_frequency, &format, &channels);
    m_bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    m_channelOwners.assign(Mix_AllocateChannels(FIRST_CHANNELS), nullptr);
    m_open = true;
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudio::loadClip(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    std::string error;
    if (!m_open) {
        // Without a device nothing is decoded; the length still comes from the file.
        std::optional<float> length = audioFileLength(file, error);
        if (length) return std::make_shared<AudioClip>(name, *length);
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) {
        float length = float(double(chunk->alen) / double(m_bytesPerFrame) / double(m_frequency));
        return std::make_shared<SdlClip>(name, length, chunk);
    } else {
        error = Mix_GetError();
    }
    Log::debug("audio: cannot load clip " + file.string() + ": " + error);
    return nullptr;
}

void SdlAudio::deviceStart(const AudioPlayer& player, float heardVolume) {
    auto* clip = dynamic_cast<const SdlClip*>(player.clip().get());
    if (!m_open || !clip) return;
    deviceStop(player);
    int channel = freeChannel();
    if (channel < 0) {
        Log::debug("audio: " + std::to_string(MAX_CHANNELS) + " sounds already play; dropped " +
                   clip->name());
        return;
    }
    // Volume first, so that the first mixed buffer is already heard at the right level.
    Mix_Volume(channel, mixerVolume(heardVolume));
    if (Mix_PlayChannel(channel, clip->chunk(), player.loop() ? -1 : 0) < 0) {
        Log::debug("audio: cannot play " + clip->name() + ": " + Mix_GetError());
        return;
    }
    m_channelOwners[channel] = &player;
}

int SdlAudio::freeChannel() {
    for (;;) {
        for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel)
            if (!Mix_Playing(int(channel))) return int(channel);
        int count = int(m_channelOwners.size());
        int grown = count < MAX_CHANNELS ? Mix_AllocateChannels(std::min(count * 2, MAX_CHANNELS)) : count;
        if (grown <= count) return -1;
        m_channelOwners.resize(grown, nullptr);
    }
}

void SdlAudio::deviceStop(const AudioPlayer& player) {
    for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel) {
        if (m_channelOwners[channel] != &player) continue;
        Mix_HaltChannel(int(channel));
        m_channelOwners[channel] = nullptr;
    }
}

void SdlAudio::deviceVolume(const AudioPlayer& player, float heardVolume) {
    for (std::size_t channel = 0; channel < m_channelOwners.size(); ++channel)
        if (m_channelOwners[channel] == &player) Mix_Volume(int(channel), mixerVolume(heardVolume));
}
