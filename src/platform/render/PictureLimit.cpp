#include "platform/render/PictureLimit.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace {

/// The signature, then the first chunk, which must be IHDR: its length (13) and its type; the width
/// and the height follow as big-endian 32-bit numbers.
constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

} // namespace

const PictureLimit PictureLimit::GAME{8192, 32ull * 1024 * 1024};

std::optional<PngHeader> PngHeader::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < BYTES ||
        !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        return std::nullopt;
    return PngHeader{bigEndian(bytes.data() + SIGNATURE.size()),
                     bigEndian(bytes.data() + SIGNATURE.size() + 4)};
}

std::optional<PngHeader> PngHeader::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, BYTES> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    return parse(header);
}

std::string PictureLimit::check(const PngHeader& header) const {
    const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels";
    if (header.width == 0 || header.height == 0) return size + ", an empty picture";
    if (header.width > maxSide || header.height > maxSide)
        return size + ", more than " + std::to_string(maxSide) + " a side";
    if (std::uint64_t{header.width} * header.height > maxPixels)
        return size + ", more than " + std::to_string(maxPixels) + " in all";
    return {};
}

std::string PictureLimit::check(std::span<const std::uint8_t> bytes) const {
    std::optional<PngHeader> header = PngHeader::parse(bytes);
    if (!header) return "not a PNG file";
    return check(*header);
}
