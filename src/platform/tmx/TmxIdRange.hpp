#pragma once

#include <cstdint>
#include <span>

/// The smallest and the largest tile id among raw gids: flip bits cleared, empty cells (0) aside.
struct TmxIdRange {
    /// Both 0 when every gid is 0.
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;

    /// The range of `gids`. This runs over every cell of every layer a map has, eight cells at a time
    /// where the target has SSE2 and the ids fit in 15 bits, as they usually do.
    static TmxIdRange of(std::span<const std::uint32_t> gids);
};
