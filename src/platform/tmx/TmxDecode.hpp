#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Decoders for the ways Tiled writes layer data. Each returns false and says why in `error`
/// (a phrase such as "is not valid base64") without throwing.
namespace TmxDecode {

/// Standard base64; whitespace is skipped, padding is optional.
bool base64(std::string_view text, std::vector<std::uint8_t>& out, std::string& error);

/// Compressions Tiled writes.
enum class Compression { Zlib, Gzip, Zstd };

/// What an inflation produced.
struct Inflated {
    /// Bytes written into the output.
    std::size_t size = 0;
    /// True when the data holds more than fits into the output.
    bool overflow = false;
};

/// Inflates `in` into `out`, which has room for exactly the expected bytes.
bool decompress(Compression compression, std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                Inflated& result, std::string& error);

/// The Adler-32 checksum of `bytes` continued from `adler` (1 to start), as zlib computes it to check
/// what it inflates. Sixteen bytes at a time where the target has SSE2: zlib's own loop takes a byte at
/// a time, and checking is the larger part of inflating a map's layers.
std::uint32_t adler32(std::uint32_t adler, std::span<const std::uint8_t> bytes);

/// Comma-separated unsigned gids; whitespace around values and one trailing comma are allowed.
bool csv(std::string_view text, std::vector<std::uint32_t>& out, std::string& error);

} // namespace TmxDecode
