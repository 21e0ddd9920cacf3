#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Reads how long a WAV (PCM or float) or Ogg Vorbis file plays, in seconds, from its headers alone,
/// without decoding; for running without a sound device. On failure returns nullopt and sets `error`
/// to what is wrong with the file (the caller names the file).
std::optional<float> audioFileLength(const std::filesystem::path& file, std::string& error);
