#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The size a PNG declares in its header (the signature, then the IHDR chunk), read without decoding.
struct PngHeader {
    /// Bytes of the file that hold the size.
    static constexpr std::size_t BYTES = 24;

    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// The header at the start of `bytes`; nullopt unless they start as a PNG does.
    static std::optional<PngHeader> parse(std::span<const std::uint8_t> bytes);
    /// The header of the file at `path`; nullopt when it cannot be read or is not a PNG. Never throws.
    static std::optional<PngHeader> readFile(const std::string& path);
};

/// How large a picture may be before it is decoded: every picture read from a file or a download is
/// checked against one of these from its header, so that no file can make the decoder take more
/// memory than the limit allows.
struct PictureLimit {
    /// Longest side in pixels, and most pixels in all (width × height).
    std::uint32_t maxSide = 0;
    std::uint64_t maxPixels = 0;

    /// Every picture the game reads from its files and maps: more than any texture can hold.
    static const PictureLimit GAME;

    /// "" when `header` declares a size within the limit, else what is wrong with the size, e.g.
    /// "30000 x 30000 pixels, more than 8192 a side".
    std::string check(const PngHeader& header) const;
    /// "" when `bytes` start as a PNG of a size within the limit, else what is wrong.
    std::string check(std::span<const std::uint8_t> bytes) const;
};
