#include "platform/tmx/TmxPngSize.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace {

/// The signature, then the first chunk, which must be IHDR: its length (13), its type, then the width
/// and the height as big-endian 32-bit numbers.
constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::size_t HEADER_BYTES = SIGNATURE.size() + 8;

int bigEndian(const std::uint8_t* bytes) {
    std::uint32_t value = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                          std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
    // PNG allows up to 2^31 - 1; anything above is a broken file.
    return value <= INT32_MAX ? static_cast<int>(value) : 0;
}

} // namespace

std::optional<TmxPngSize> TmxPngSize::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, HEADER_BYTES> header{};
    if (!in.read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(header.data(), SIGNATURE.size()) != SIGNATURE) return std::nullopt;
    const auto* size = reinterpret_cast<const std::uint8_t*>(header.data() + SIGNATURE.size());
    TmxPngSize result{bigEndian(size), bigEndian(size + 4)};
    if (result.width <= 0 || result.height <= 0) return std::nullopt;
    return result;
}
