#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A colour as Tiled writes it ("#AARRGGBB" or "#RRGGBB"), eight bits per channel.
struct TmxColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const TmxColor&) const = default;
    /// The same colour with components in 0..1.
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// Channel-wise product (how tints of nested layers combine), rounded to eight bits.
    TmxColor operator*(TmxColor o) const;
    /// "#AARRGGBB", the form Tiled writes.
    std::string toString() const;
    /// Reads "#RRGGBB" or "#AARRGGBB" (the '#' may be missing); nullopt for anything else.
    static std::optional<TmxColor> parse(std::string_view text);
};
