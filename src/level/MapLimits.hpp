#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TmxMap;

/// What a level map may hold before the game places it: a size it can lay out, objects at finite
/// places of sensible size, and no more objects, in one stretch of tiles or in all, than a frame can
/// afford (bodies stacked in one place are what makes the physics' pair finding slow). The loader
/// refuses a map that breaks one, and `hopland-map check` reports the same lines before its other
/// rules, "file: layer 'name', object id N: what is wrong".
class MapLimits {
public:
    /// Most cells a level map may have (width × height).
    static constexpr long long MAX_CELLS = 1LL << 24;
    /// How far outside the map's edges, in tiles, an object may reach.
    static constexpr float MAX_OUTSIDE = 1024;
    /// Objects are counted in stretches of this many columns.
    static constexpr int STRETCH_TILES = 16;
    /// Most objects whose left edge lies in one stretch: of one enemy kind, of all enemies, of one layer of
    /// blocks (their trigger boxes meet each other when stacked), of one other layer, and of all the
    /// level's layers. Measured by bench/CrowdedLimitBench (see docs/levels.md).
    static constexpr int ENEMIES_OF_A_KIND_PER_STRETCH = 32;
    static constexpr int ENEMIES_PER_STRETCH = 100;
    static constexpr int BLOCKS_PER_STRETCH = 48;
    static constexpr int OBJECTS_OF_A_KIND_PER_STRETCH = 128;
    static constexpr int OBJECTS_PER_STRETCH = 256;
    /// Most objects of all the level's layers in the whole map.
    static constexpr int MAX_OBJECTS = 4096;
    /// Lines reported at most; a map this broken needs no more to be mended.
    static constexpr std::size_t MAX_REPORTED = 20;

    /// The most objects of `layer` (other than "enemies") one stretch may hold.
    static int perStretch(std::string_view layer);
    /// Every limit `map` breaks, one line each; empty when it keeps them all.
    static std::vector<std::string> check(const TmxMap& map);
};
