#include "platform/tmx/TmxTileBatcher.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace {

class Batcher {
public:
    explicit Batcher(const TmxMap& map) : m_map(map) {}

    void add(int cellX, int cellY, std::uint32_t gid) {
        TmxTileRef tile = m_map.tile(gid);
        const TmxImage* image = tile.tileset->imageOf(tile.id);
        TileBatch& batch = batchFor(*image);
        Rect drawn = m_map.drawnTileRect(cellX, cellY, gid);
        float tw = static_cast<float>(m_map.tileWidth()), th = static_cast<float>(m_map.tileHeight());
        TileQuad quad;
        quad.position = {drawn.x / tw, -(drawn.y + drawn.height) / th};
        quad.size = {drawn.width / tw, drawn.height / th};
        quad.source = tile.tileset->sourceRect(tile.id);
        quad.flips = TmxFlips::of(gid);
        quad.animation = animationOf(batch, tile);
        batch.quads.push_back(quad);
    }

    std::vector<TileBatch> batches;

private:
    TileBatch& batchFor(const TmxImage& image) {
        auto [it, added] = m_batchByPath.emplace(image.path, batches.size());
        if (added) batches.push_back({image.path, image.transparent, {}, {}});
        return batches[it->second];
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
    std::map<std::string, std::size_t> m_batchByPath;
    std::map<std::pair<const TmxTileset*, int>, int> m_animationByTile;
};

} // namespace

std::vector<TileBatch> batchTileLayer(const TmxMap& map, const TmxTileLayer& layer) {
    Batcher batcher(map);
    layer.forEachCell(map.renderOrder(), [&](int x, int y, std::uint32_t gid) { batcher.add(x, y, gid); });
    return std::move(batcher.batches);
}

Rect boundsOfBatches(const std::vector<TileBatch>& batches) {
    bool any = false;
    Vec2 low, high;
    for (const TileBatch& batch : batches) {
        for (const TileQuad& quad : batch.quads) {
            Vec2 top = quad.position + quad.size;
            low = any ? Vec2{std::min(low.x, quad.position.x), std::min(low.y, quad.position.y)}
                      : quad.position;
            high = any ? Vec2{std::max(high.x, top.x), std::max(high.y, top.y)} : top;
            any = true;
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
