#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

/// The whole content of a file the game reads at once (a map, a tile set, an input track), or why it
/// could not be read. Only regular files are read, and only up to a size limit: a folder, a device
/// such as /dev/zero or a named pipe is refused before it is opened, so that reading never blocks
/// and never runs without end.
class RegularFile {
public:
    /// No map or track comes near this; anything larger is refused rather than read into memory.
    static constexpr std::uintmax_t DEFAULT_SIZE_LIMIT = std::uintmax_t{64} << 20;

    /// Reads `path` if it names a regular file (or a link to one) of at most `sizeLimit` bytes.
    /// Never throws.
    static RegularFile read(const std::filesystem::path& path, std::uintmax_t sizeLimit = DEFAULT_SIZE_LIMIT);

    /// Writes `bytes` to `path`, replacing what was there, and makes sure they reached the file: a
    /// full disk often shows only when the data is flushed at closing. Returns why it failed
    /// ("cannot be written (No space left on device)" and the like), "" on success. Never throws.
    static std::string write(const std::filesystem::path& path, std::string_view bytes);

    /// True when the file was read.
    explicit operator bool() const { return m_reason.empty(); }
    /// The file's bytes, moved out to the caller; empty when it could not be read.
    std::string takeText() { return std::move(m_text); }
    /// Why the file could not be read, for a message that names the file first: "not found",
    /// "is a folder", "is a device", "is larger than 64 MiB" and the like; "" when it was read.
    const std::string& reason() const { return m_reason; }

private:
    static RegularFile refused(std::string reason);

    std::string m_text;
    std::string m_reason;
};
