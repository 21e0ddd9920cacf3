#pragma once

#include "platform/audio/Audio.hpp"

/// Audio without a sound device, for tests, bots and `--headless`: clips are only measured (their
/// length read from the file's headers) and players keep the same state as with a device, so that
/// tests can ask what plays, how far in and how loud (`Audio::playing`).
class HeadlessAudio final : public Audio {
public:
    std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file) override;
};
