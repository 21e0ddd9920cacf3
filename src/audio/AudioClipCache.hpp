#pragma once

#include "platform/core/Component.hpp"

#include <map>
#include <memory>
#include <string>

class Audio;
class AudioClip;

/// The game's sound clips, read once per run: a restart or the next level reads no file again, and an
/// effect that the sound service decoded at its first play stays decoded. Kept on a persistent
/// object, so the clips go with the engine.
class AudioClipCache : public Component {
public:
    /// The cache of the running engine, made on first use.
    static AudioClipCache& instance();

    /// The clip of `file` (relative to the assets folder) through the engine's sound service, read on
    /// the first request; nullptr without a service, or when the file cannot be read (the service logs
    /// that once).
    std::shared_ptr<const AudioClip> clip(const std::string& file);

private:
    const Audio* m_audio = nullptr;
    std::map<std::string, std::shared_ptr<const AudioClip>> m_clips;
};
