/*
 * Multiplies colours channel by channel and converts them to and from hexadecimal text, where
 * alpha comes first.
 */
#include "platform/tmx/TmxColor.hpp"

#include <charconv>
#include <cstdio>

namespace {

std::uint8_t scale(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value: 100 x 150 gives 15127 / 255 = 59, where plain
    // division gives 58. A factor of 255 leaves the other unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

TmxColor TmxColor::operator*(TmxColor o) const {
    return {scale(r, o.r), scale(g, o.g), scale(b, o.b), scale(a, o.a)};
}

std::string TmxColor::toString() const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", a, r, g, b);
    return text;
}

std::optional<TmxColor> TmxColor::parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The number must use up the whole text, so "12345g" is refused although its start parses.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    auto byte = [value](int shift) { return static_cast<std::uint8_t>((value >> shift) & 0xff); };
    return TmxColor{byte(16), byte(8), byte(0), text.size() == 8 ? byte(24) : std::uint8_t(255)};
}
