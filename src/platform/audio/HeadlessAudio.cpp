/*
 * Builds a clip from just its bare file name and measured length; when the length cannot be read,
 * the reason goes to the debug log and the result is null.
 */
#include "platform/audio/HeadlessAudio.hpp"

#include "platform/audio/AudioFileLength.hpp"
#include "platform/core/Log.hpp"

std::shared_ptr<AudioClip> HeadlessAudio::loadClip(const std::filesystem::path& file) {
    std::string error;
    std::optional<float> length = audioFileLength(file, error);
    if (!length) {
        Log::debug("audio: cannot load clip " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.filename().string(), *length);
}
