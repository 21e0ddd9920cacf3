#include "platform/tmx/TmxTileset.hpp"

#include <algorithm>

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
    int column = columns > 0 ? id % columns : 0;
    int row = columns > 0 ? id / columns : 0;
    return {static_cast<float>(margin + column * (tileWidth + spacing)),
            static_cast<float>(margin + row * (tileHeight + spacing)), static_cast<float>(tileWidth),
            static_cast<float>(tileHeight)};
}

TmxTileRef findTile(const std::vector<TmxTilesetRef>& tilesets, std::uint32_t gid) {
    std::uint32_t id = TmxFlips::clear(gid);
    if (id == 0) return {};
    auto above = std::upper_bound(tilesets.begin(), tilesets.end(), id,
                                  [](std::uint32_t v, const TmxTilesetRef& t) { return v < t.firstGid; });
    if (above == tilesets.begin()) return {};
    const TmxTilesetRef& ref = *(above - 1);
    int local = static_cast<int>(id - ref.firstGid);
    if (!ref.tileset->contains(local)) return {};
    return {ref.tileset, local};
}
