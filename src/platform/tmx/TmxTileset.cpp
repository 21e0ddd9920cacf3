/*
 * Finds tiles by local id and by gid. A grid tile set owns the ids from 0 to tileCount - 1 and
 * computes their rectangles, while an image collection owns just the ids whose entry carries an
 * image. The gid functions clear the flip bits, pick a tile set by first gid and subtract that gid
 * to get the local id.
 */
#include "platform/tmx/TmxTileset.hpp"

#include <algorithm>

// The binary search needs tiles sorted by id; of equal ids it finds the first.
const TmxTile* TmxTileset::tile(int id) const {
    auto it =
        std::lower_bound(tiles.begin(), tiles.end(), id, [](const TmxTile& t, int v) { return t.id < v; });
    return it != tiles.end() && it->id == id ? &*it : nullptr;
}

bool TmxTileset::contains(int id) const {
    if (id < 0) return false;
    if (image) return id < tileCount;
    const TmxTile* own = tile(id);
    return own && own->image;
}

const TmxImage* TmxTileset::imageOf(int id) const {
    if (!contains(id)) return nullptr;
    if (image) return &*image;
    return &*tile(id)->image;
}

Rect TmxTileset::sourceRect(int id) const {
    if (!contains(id)) return {};
    if (!image) return tile(id)->imageRect;
    // With margin 1, spacing 1, 16-pixel tiles and 4 columns, id 6 is in column 2, row 1: x = 1 +
    // 2 * 17 = 35, y = 1 + 17 = 18.
    int column = columns > 0 ? id % columns : 0;
    int row = columns > 0 ? id / columns : 0;
    return {static_cast<float>(margin + column * (tileWidth + spacing)),
            static_cast<float>(margin + row * (tileHeight + spacing)), static_cast<float>(tileWidth),
            static_cast<float>(tileHeight)};
}

namespace {

/// The tile set a tile id falls to: the one with the largest first gid not above it (the last of
/// equal ones, as Tiled numbers them); `tilesets.end()` when the id lies below every first gid.
std::vector<TmxTilesetRef>::const_iterator owner(const std::vector<TmxTilesetRef>& tilesets,
                                                 std::uint32_t id) {
    // With first gids 1 and 101, id 50 stops at 101 and steps back to 1, so its local id is 49.
    auto above = std::upper_bound(tilesets.begin(), tilesets.end(), id,
                                  [](std::uint32_t v, const TmxTilesetRef& t) { return v < t.firstGid; });
    return above == tilesets.begin() ? tilesets.end() : above - 1;
}

} // namespace

TmxTileRef findTile(const std::vector<TmxTilesetRef>& tilesets, std::uint32_t gid) {
    std::uint32_t id = TmxFlips::clear(gid);
    if (id == 0) return {};
    auto ref = owner(tilesets, id);
    if (ref == tilesets.end()) return {};
    int local = static_cast<int>(id - ref->firstGid);
    if (!ref->tileset->contains(local)) return {};
    return {ref->tileset, local};
}

std::string missingTile(const std::vector<TmxTilesetRef>& tilesets, std::uint32_t gid) {
    std::uint32_t id = TmxFlips::clear(gid);
    if (id == 0) return "is no tile";
    auto ref = owner(tilesets, id);
    if (ref == tilesets.end()) return "comes before every tile set";
    // Only a grid at the end of the list has a last id to be beyond; a collection may have gaps,
    // so there the lacking id is named.
    if (ref + 1 == tilesets.end() && ref->tileset->image) return "is beyond every tile set";
    return "falls to tile set '" + ref->tileset->name + "' (first gid " + std::to_string(ref->firstGid) +
           "), which has no tile " + std::to_string(id - ref->firstGid);
}
