#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class TmxMap;

/// What the game and `hopland-map` do with a map once it is read, for the fuzz targets: builds its tile
/// layers and colliders under an engine as the level loader does, draws a frame at the map's top-left
/// and one at its centre through the game's tile drawing with the software renderer, then draws the
/// map's picture as `hopland-map render` does.
class MapExercise {
public:
    /// Maps with more cells than this in their tile layers together are read but not built: the reader
    /// accepts them by design, and building them only spends the fuzzer's time.
    static constexpr long long MAX_BUILT_CELLS = 1LL << 18;
    /// Likewise, larger map pictures are not drawn.
    static constexpr long long MAX_PICTURE_PIXELS = 1LL << 20;
    /// Maps with more cells than this are not built with one object per tile.
    static constexpr long long MAX_UNIQUE_TILES = 1LL << 12;

    /// `variant` picks among the reader settings a level loader may pass (any value will do).
    static void run(const std::shared_ptr<const TmxMap>& map, std::uint64_t variant);

    /// A variant picked by the input's bytes.
    static std::uint64_t variantOf(const std::uint8_t* data, std::size_t size);

private:
    static void buildAndDraw(const std::shared_ptr<const TmxMap>& map, std::uint64_t variant);
    static void drawPicture(const TmxMap& map);
};
