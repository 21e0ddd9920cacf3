#include "platform/tmx/TmxTileBatcher.hpp"

#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace {

/// How every cell showing one gid is drawn.
struct CellLook {
    std::size_t batch = 0;
    /// The quad's position for the cell at (0, 0); other cells add their column and minus their row.
    Vec2 position;
    Vec2 size;
    Rect source;
    int animation = -1;
};

class Batcher {
public:
    explicit Batcher(const TmxMap& map) : m_map(map) {}

    /// Counts the quads of each batch first so that each batch takes its memory once: fresh pages
    /// cost more than the second look-up.
    void addLayer(const TmxTileLayer& layer, TmxRenderOrder order) {
        std::vector<std::size_t> counts;
        layer.forEachCell(order, [&](int, int, std::uint32_t gid) {
            const CellLook& look = lookOf(gid);
            if (counts.size() <= look.batch) counts.resize(look.batch + 1);
            ++counts[look.batch];
        });
        for (std::size_t i = 0; i < batches.size(); ++i)
            batches[i].quads.reserve(counts[i]);
        layer.forEachCell(order, [&](int x, int y, std::uint32_t gid) {
            const CellLook& look = lookOf(gid);
            Vec2 position = look.position + Vec2{static_cast<float>(x), static_cast<float>(-y)};
            batches[look.batch].quads.push_back(
                {position, look.size, look.source, TmxFlips::of(gid), look.animation});
        });
    }

    std::vector<TileBatch> batches;

private:
    const CellLook& lookOf(std::uint32_t gid) {
        return m_looks.get(gid, [this](std::uint32_t g) { return makeLook(g); });
    }

    CellLook makeLook(std::uint32_t gid) {
        TmxTileRef tile = m_map.tile(gid);
        CellLook look;
        look.batch = batchFor(*tile.tileset->imageOf(tile.id));
        Rect drawn = m_map.drawnTileRect(0, 0, gid);
        float tw = static_cast<float>(m_map.tileWidth()), th = static_cast<float>(m_map.tileHeight());
        look.position = {drawn.x / tw, -(drawn.y + drawn.height) / th};
        look.size = {drawn.width / tw, drawn.height / th};
        look.source = tile.tileset->sourceRect(tile.id);
        look.animation = animationOf(batches[look.batch], tile);
        return look;
    }

    std::size_t batchFor(const TmxImage& image) {
        auto [it, added] = m_batchByPath.emplace(image.path, batches.size());
        if (added) batches.push_back({image.path, image.transparent, {}, {}});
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
    TmxGidCache<CellLook> m_looks;
    std::map<std::string, std::size_t> m_batchByPath;
    std::map<std::pair<const TmxTileset*, int>, int> m_animationByTile;
};

} // namespace

std::vector<TileBatch> batchTileLayer(const TmxMap& map, const TmxTileLayer& layer) {
    Batcher batcher(map);
    batcher.addLayer(layer, map.renderOrder());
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
