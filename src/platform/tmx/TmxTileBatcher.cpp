#include "platform/tmx/TmxTileBatcher.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <map>
#include <utility>

namespace {

/// Makes the look of each gid, and the batch of each texture the first time a look needs it.
class LookMaker {
public:
    LookMaker(const TmxMap& map, std::vector<TileBatch>& batches) : m_map(map), m_batches(batches) {}

    TileLook operator()(std::uint32_t gid) {
        TmxTileRef tile = m_map.tile(gid);
        TileLook look;
        look.batch = batchFor(*tile.tileset->imageOf(tile.id));
        Rect drawn = m_map.drawnTileRect(0, 0, gid);
        float tw = static_cast<float>(m_map.tileWidth()), th = static_cast<float>(m_map.tileHeight());
        look.quad.position = {drawn.x / tw, -(drawn.y + drawn.height) / th};
        look.quad.size = {drawn.width / tw, drawn.height / th};
        look.quad.source = tile.tileset->sourceRect(tile.id);
        look.quad.flips = TmxFlips::of(gid);
        look.quad.animation = animationOf(m_batches[look.batch], tile);
        return look;
    }

private:
    std::size_t batchFor(const TmxImage& image) {
        auto [it, added] = m_batchByPath.emplace(image.path, m_batches.size());
        if (added) m_batches.push_back({image.path, image.transparent, {}, {}});
        return it->second;
    }

    /// Animations of grid tile sets only: a collection tile's frames would need other textures.
    int animationOf(TileBatch& batch, const TmxTileRef& tile) {
        const TmxTile* own = tile.tileset->tile(tile.id);
        if (!own || own->animation.empty() || !tile.tileset->image) return -1;
        auto key = std::make_pair(tile.tileset.get(), tile.id);
        auto found = m_animationByTile.find(key);
        if (found != m_animationByTile.end()) return found->second;
        std::vector<TileAnimationFrame> frames;
        for (const TmxFrame& frame : own->animation)
            if (tile.tileset->contains(frame.tileId))
                frames.push_back({tile.tileset->sourceRect(frame.tileId), frame.duration / 1000.0f});
        batch.animations.push_back(std::move(frames));
        int index = static_cast<int>(batch.animations.size()) - 1;
        m_animationByTile.emplace(key, index);
        return index;
    }

    const TmxMap& m_map;
    std::vector<TileBatch>& m_batches;
    std::map<std::string, std::size_t> m_batchByPath;
    std::map<std::pair<const TmxTileset*, int>, int> m_animationByTile;
};

} // namespace

TmxLayerTiles tileLayerTiles(const TmxMap& map, const TmxTileLayer& layer,
                             std::shared_ptr<const void> owner) {
    TmxLayerTiles tiles;
    LookMaker makeLook(map, tiles.batches);
    tiles.grid = TileGrid(layer, std::move(owner), map.renderOrder(), std::ref(makeLook));
    return tiles;
}

std::vector<TileBatch> batchTileLayer(const TmxMap& map, const TmxTileLayer& layer) {
    TmxLayerTiles tiles = tileLayerTiles(map, layer, nullptr);
    tiles.grid.forEachQuad(
        [&](const TileQuad& quad, std::size_t batch) { tiles.batches[batch].quads.push_back(quad); });
    return std::move(tiles.batches);
}

Rect boundsOfBatches(const std::vector<TileBatch>& batches) {
    TileQuadBox box;
    for (const TileBatch& batch : batches)
        for (const TileQuad& quad : batch.quads)
            box.add(quad);
    return box.rect();
}
