#include "platform/tmx/TmxTileBatcher.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <map>
#include <utility>

namespace {

/// Makes the look of each tile, and the batch of each texture the first time a look needs it.
class LookMaker {
public:
    LookMaker(const TmxMap& map, std::vector<TileBatch>& batches) : m_map(map), m_batches(batches) {}

    /// The look of tile `id` (a gid without flip bits).
    TileLook operator()(std::uint32_t id) {
        TmxTileRef tile = m_map.tile(id);
        TileLook look;
        look.batch = batchFor(*tile.tileset->imageOf(tile.id));
        look.quad = placed(m_map.drawnTileRect(0, 0, id));
        TileQuad turned = placed(m_map.drawnTileRect(0, 0, id | TmxFlips::DIAGONAL));
        look.turnedPosition = turned.position;
        look.turnedSize = turned.size;
        look.quad.source = tile.tileset->sourceRect(tile.id);
        look.quad.animation = animationOf(m_batches[look.batch], tile);
        return look;
    }

private:
    /// A quad where a picture is drawn, from its place in pixels from the map's top-left.
    TileQuad placed(const Rect& drawn) const {
        float tw = static_cast<float>(m_map.tileWidth()), th = static_cast<float>(m_map.tileHeight());
        TileQuad quad;
        quad.position = {drawn.x / tw, -(drawn.y + drawn.height) / th};
        quad.size = {drawn.width / tw, drawn.height / th};
        return quad;
    }

    std::size_t batchFor(const TmxImage& image) {
        // Tiles of one tile set share its image: the path need not be looked up again.
        if (&image == m_lastImage) return m_lastBatch;
        auto [it, added] = m_batchByPath.emplace(image.path, m_batches.size());
        if (added) m_batches.push_back({image.path, image.transparent, {}, {}});
        m_lastImage = &image;
        m_lastBatch = it->second;
        return m_lastBatch;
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
    const TmxImage* m_lastImage = nullptr;
    std::size_t m_lastBatch = 0;
    std::map<std::pair<const TmxTileset*, int>, int> m_animationByTile;
};

/// True when every tile id from the layer's lowest to its highest names a tile of one grid tile set (as
/// one of the map's tile set entries numbers it), and there are fewer of them than cells: then each of
/// them gets its look without a pass over the cells, and their one texture needs no drawing order.
bool fromOneGridTileset(const TmxMap& map, const TmxTileLayer& layer) {
    if (layer.highestId == 0) return false;
    std::uint32_t span = layer.highestId - layer.lowestId;
    TmxTileRef lowest = map.tile(layer.lowestId), highest = map.tile(layer.highestId);
    return lowest.tileset == highest.tileset && lowest.tileset->image &&
           static_cast<std::uint32_t>(highest.id - lowest.id) == span && span < layer.gids.size();
}

} // namespace

TmxLayerTiles tileLayerTiles(const TmxMap& map, const TmxTileLayer& layer,
                             std::shared_ptr<const void> owner) {
    TmxLayerTiles tiles;
    LookMaker makeLook(map, tiles.batches);
    tiles.grid = TileGrid(layer, std::move(owner), map.renderOrder());
    auto addLook = [&](std::uint32_t id) {
        if (!tiles.grid.look(id)) tiles.grid.addLook(id, makeLook(id));
    };
    if (fromOneGridTileset(map, layer)) {
        for (std::uint32_t id = layer.lowestId; id <= layer.highestId; ++id)
            addLook(id);
    } else {
        // Batches are made as the drawing order first meets their textures, so that the pictures of
        // one layer overlap as the map draws them.
        layer.forEachCell(map.renderOrder(),
                          [&](int, int, std::uint32_t gid) { addLook(TmxFlips::clear(gid)); });
    }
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
