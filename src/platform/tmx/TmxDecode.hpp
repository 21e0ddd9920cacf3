#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Decoders for the ways Tiled writes layer data. Each returns false and says why in `error`
/// (a phrase such as "is not valid base64") without throwing.
namespace TmxDecode {

/// Standard base64; whitespace is skipped, padding is optional.
bool base64(std::string_view text, std::vector<std::uint8_t>& out, std::string& error);

/// Compressions Tiled writes.
enum class Compression { None, Zlib, Gzip, Zstd };

/// Inflates `in`, stopping with an error once the result would exceed `limit` bytes (the layer's
/// expected size plus one, so that over-long data is caught without inflating all of it).
bool decompress(Compression compression, const std::vector<std::uint8_t>& in, std::size_t limit,
                std::vector<std::uint8_t>& out, std::string& error);

/// Little-endian 32-bit gids from bytes; the byte count must be a multiple of four.
bool gids(const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& out, std::string& error);

/// Comma-separated unsigned gids; whitespace around values and one trailing comma are allowed.
bool csv(std::string_view text, std::vector<std::uint32_t>& out, std::string& error);

} // namespace TmxDecode
