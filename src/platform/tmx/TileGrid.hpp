#pragma once

#include "platform/Math.hpp"
#include "platform/tmx/TmxGid.hpp"
#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxLayer.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// One tile of a tile layer.
struct TileQuad {
    /// Bottom-left corner of the drawn picture in world units, relative to the layer's object.
    Vec2 position;
    /// Drawn size in world units: the picture's pixels over the map's tile size (a diagonal flip
    /// has already swapped width and height).
    Vec2 size;
    /// Texture pixels from the texture's top-left.
    Rect source;
    /// Applied to the picture diagonal first (a swap of its x and y), then horizontal, then vertical.
    TmxFlips flips;
    /// Index into the batch's `animations`, or -1 for a still tile.
    int animation = -1;
};

/// The rectangle around quads (x, y its bottom-left), grown one quad at a time; empty without quads.
struct TileQuadBox {
    void add(const TileQuad& quad);
    Rect rect() const { return {m_low.x, m_low.y, m_high.x - m_low.x, m_high.y - m_low.y}; }

private:
    bool m_any = false;
    Vec2 m_low, m_high;
};

/// How every cell showing one gid is drawn.
struct TileLook {
    /// The quad of the gid in map cell (0, 0); a cell's quad is moved by its column and by minus its row.
    TileQuad quad;
    /// Index into the renderer's `batches`: the texture the picture is cut from.
    std::size_t batch = 0;
};

/// A map's tile layer kept as the map read it: the grid of gids, and the look of each gid. A cell
/// becomes a quad only when it is visited, so that drawing a large layer costs what is in view.
class TileGrid {
public:
    /// Makes the look of a gid (flip bits included).
    using MakeLook = std::function<TileLook(std::uint32_t gid)>;

    /// A grid without cells.
    TileGrid() = default;
    /// The cells of `layer`, visited in `order`. `makeLook` is called once for every gid the layer
    /// holds, in the order in which the gid's first cell is visited. `owner` keeps the layer alive for
    /// as long as the grid; it may be empty when the grid does not outlive the layer.
    TileGrid(const TmxTileLayer& layer, std::shared_ptr<const void> owner, TmxRenderOrder order,
             const MakeLook& makeLook);

    /// The rectangle covered by the quads of every cell (x, y its bottom-left), relative to the layer's
    /// object; empty without cells.
    const Rect& bounds() const { return m_bounds; }

    /// Calls `visit(quad, batch)` for every non-empty cell, in the map's drawing order.
    template <class Visit> void forEachQuad(Visit visit) const {
        if (m_layer) visitCells(0, m_layer->width, 0, m_layer->height, visit);
    }

    /// The same for the cells whose quads may overlap `area` (x, y its bottom-left, relative to the
    /// layer's object): every cell whose quad does is visited, and a few around them.
    template <class Visit> void forEachQuadIn(const Rect& area, Visit visit) const {
        if (!m_layer) return;
        // A quad lies at its look's place in cell (0, 0) moved by its column and minus its row; one
        // cell more on each side keeps rounding from losing a quad at the edge.
        const Rect& r = m_reach;
        int firstColumn = columnIndex(area.x - (r.x + r.width) - 1);
        int endColumn = columnIndex(area.x + area.width - r.x + 2);
        int firstRow = rowIndex(r.y - (area.y + area.height) - 1);
        int endRow = rowIndex(r.y + r.height - area.y + 2);
        visitCells(firstColumn, endColumn, firstRow, endRow, visit);
    }

private:
    template <class Visit>
    void visitCells(int firstColumn, int endColumn, int firstRow, int endRow, Visit& visit) const {
        m_layer->forEachCellIn(firstColumn, endColumn, firstRow, endRow, m_order,
                               [&](int cellX, int cellY, std::uint32_t gid) {
                                   const TileLook& look = m_looks[*m_lookOf.find(gid)];
                                   visit(quadAt(look, cellX, cellY), look.batch);
                               });
    }

    static TileQuad quadAt(const TileLook& look, int cellX, int cellY) {
        TileQuad quad = look.quad;
        quad.position = look.quad.position + Vec2{static_cast<float>(cellX), static_cast<float>(-cellY)};
        return quad;
    }

    /// The grid column holding map x `cellX` (in cells), clamped to 0 and the grid's width.
    int columnIndex(float cellX) const;
    /// The grid row holding map y `cellY` (in cells, y down), clamped to 0 and the grid's height.
    int rowIndex(float cellY) const;

    const TmxTileLayer* m_layer = nullptr;
    std::shared_ptr<const void> m_owner;
    TmxRenderOrder m_order = TmxRenderOrder::RightDown;
    std::vector<TileLook> m_looks;
    /// Index into `m_looks` by gid.
    TmxGidCache<std::size_t> m_lookOf;
    Rect m_bounds;
    /// The box around every look's quad in cell (0, 0): how far pictures reach out of their cells.
    Rect m_reach;
};
