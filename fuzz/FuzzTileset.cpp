// A tile set file (.tsx), named by a map. A first map names only the tile set; a second one then
// places up to eight of its tiles, flipped every way, in a tile layer and as tile objects, and is built
// and drawn as the game does.
#include "FuzzWorkspace.hpp"
#include "MapExercise.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int PLACED_TILES = 8;
/// Grid ids looked at for tiles to place: a collection may declare far more tiles than it has.
constexpr int LOOKED_AT_IDS = 1024;
/// Tile sizes outside this range are drawn in a map of 16-pixel cells.
constexpr int LARGEST_CELL = 256;

std::string mapText(int tileWidth, int tileHeight, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"" +
           std::to_string(PLACED_TILES) + "\" height=\"2\" tilewidth=\"" + std::to_string(tileWidth) +
           "\" tileheight=\"" + std::to_string(tileHeight) +
           "\" infinite=\"0\">\n <tileset firstgid=\"1\" source=\"fuzz.tsx\"/>\n" + body + "</map>\n";
}

/// The tiles with data of their own first (shapes, animations, images), then the grid's first ones.
std::vector<int> placedIds(const TmxTileset& tileset) {
    std::vector<int> ids;
    for (const TmxTile& tile : tileset.tiles)
        if (ids.size() < PLACED_TILES && tileset.contains(tile.id)) ids.push_back(tile.id);
    for (int id = 0; ids.size() < PLACED_TILES && id < std::min(tileset.tileCount, LOOKED_AT_IDS); ++id)
        if (tileset.contains(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

/// A layer of two rows, the tiles as they are and then flipped, and one tile object per tile.
std::string placing(const std::vector<int>& ids, int tileWidth, int tileHeight) {
    constexpr std::uint32_t FLIPS[] = {TmxFlips::HORIZONTAL, TmxFlips::VERTICAL, TmxFlips::DIAGONAL,
                                       TmxFlips::HORIZONTAL | TmxFlips::DIAGONAL,
                                       TmxFlips::HORIZONTAL | TmxFlips::VERTICAL | TmxFlips::DIAGONAL};
    std::string cells, objects;
    for (int row = 0; row < 2; ++row)
        for (std::size_t column = 0; column < PLACED_TILES; ++column) {
            std::uint32_t gid = 0;
            if (column < ids.size()) gid = static_cast<std::uint32_t>(ids[column]) + 1;
            if (gid && row == 1) gid |= FLIPS[column % std::size(FLIPS)];
            cells += std::to_string(gid) + (row == 1 && column + 1 == PLACED_TILES ? "" : ",");
        }
    for (std::size_t i = 0; i < ids.size(); ++i)
        objects += "  <object id=\"" + std::to_string(i + 1) + "\" gid=\"" + std::to_string(ids[i] + 1) +
                   "\" x=\"" + std::to_string(static_cast<int>(i) * tileWidth) + "\" y=\"" +
                   std::to_string(tileHeight) + "\" width=\"" + std::to_string(tileWidth) + "\" height=\"" +
                   std::to_string(tileHeight) + "\"/>\n";
    return " <layer id=\"1\" name=\"tiles\" width=\"" + std::to_string(PLACED_TILES) +
           "\" height=\"2\">\n  <data encoding=\"csv\">" + cells +
           "</data>\n </layer>\n <objectgroup id=\"2\" name=\"objects\">\n" + objects + " </objectgroup>\n";
}

int cellSide(int tileSide) {
    return tileSide >= 1 && tileSide <= LARGEST_CELL ? tileSide : 16;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    workspace.write("fuzz.tsx", data, size);
    const auto path = workspace.mapsDir() / "tileset.tmx";
    TmxLoadResult named = TmxMap::parse(mapText(16, 16, ""), path);
    if (!named || named.map->tilesets().empty()) return 0;
    const TmxTileset& tileset = *named.map->tilesets().front().tileset;
    int width = cellSide(tileset.tileWidth), height = cellSide(tileset.tileHeight);
    TmxLoadResult placed =
        TmxMap::parse(mapText(width, height, placing(placedIds(tileset), width, height)), path);
    if (placed) MapExercise::run(placed.map, MapExercise::variantOf(data, size));
    return 0;
}
