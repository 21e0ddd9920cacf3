#pragma once

#include <cstdint>

/// The flip bits Tiled stores in the top of a 32-bit global tile id. Drawing applies the diagonal
/// flip (a swap of x and y) first, then the horizontal and the vertical one.
struct TmxFlips {
    static constexpr std::uint32_t HORIZONTAL = 0x80000000u;
    static constexpr std::uint32_t VERTICAL = 0x40000000u;
    static constexpr std::uint32_t DIAGONAL = 0x20000000u;
    /// Only meaningful on hexagonal maps; cleared and ignored here.
    static constexpr std::uint32_t HEX_ROTATION = 0x10000000u;
    static constexpr std::uint32_t ALL = HORIZONTAL | VERTICAL | DIAGONAL | HEX_ROTATION;

    bool horizontal = false;
    bool vertical = false;
    bool diagonal = false;

    constexpr bool operator==(const TmxFlips&) const = default;

    /// The flips encoded in a raw gid.
    static constexpr TmxFlips of(std::uint32_t gid) {
        return {(gid & HORIZONTAL) != 0, (gid & VERTICAL) != 0, (gid & DIAGONAL) != 0};
    }
    /// The gid with every flag bit cleared: the id to look the tile set up with (0 is "no tile").
    static constexpr std::uint32_t clear(std::uint32_t gid) { return gid & ~ALL; }
};
