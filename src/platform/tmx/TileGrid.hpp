#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxGid.hpp"
#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxLayer.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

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

/// How every cell showing one tile is drawn, whatever its flips.
struct TileLook {
    /// The unflipped quad of the tile in map cell (0, 0); a cell's quad is moved by its column and by
    /// minus its row.
    TileQuad quad;
    /// Where the quad lies in map cell (0, 0), and its size, when the tile is flipped diagonally.
    Vec2 turnedPosition;
    Vec2 turnedSize;
    /// Index into the renderer's `batches`: the texture the picture is cut from.
    std::size_t batch = 0;
};

/// A map's tile layer kept as the map read it: the grid of gids, and the look of each tile. A cell
/// becomes a quad only when it is visited, so that drawing a large layer costs what is in view.
class TileGrid {
public:
    /// A grid without cells.
    TileGrid() = default;
    /// The cells of `layer`, visited in `order`. `owner` keeps the layer alive for as long as the grid;
    /// it may be empty when the grid does not outlive the layer. Every tile the layer shows needs its
    /// look added before the grid is visited.
    TileGrid(const TmxTileLayer& layer, std::shared_ptr<const void> owner, TmxRenderOrder order);

    /// Adds how the cells showing tile `id` (a gid without its flip bits) are drawn; once for each tile.
    void addLook(std::uint32_t id, const TileLook& look);
    /// The look set for tile `id`, or nullptr.
    const TileLook* look(std::uint32_t id) const { return m_looks.find(id); }

    /// A rectangle around the quads of every cell (x, y its bottom-left), relative to the layer's
    /// object: the box of the cells that hold a tile, grown by as far as any look reaches out of its
    /// cell. Empty without tiles.
    Rect bounds() const;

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
        const Rect r = m_reach.rect();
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
                                   const TileLook& look = *m_looks.find(TmxFlips::clear(gid));
                                   visit(quadAt(look, gid, cellX, cellY), look.batch);
                               });
    }

    static TileQuad quadAt(const TileLook& look, std::uint32_t gid, int cellX, int cellY) {
        TileQuad quad = look.quad;
        quad.flips = TmxFlips::of(gid);
        if (quad.flips.diagonal) {
            quad.position = look.turnedPosition;
            quad.size = look.turnedSize;
        }
        quad.position += Vec2{static_cast<float>(cellX), static_cast<float>(-cellY)};
        return quad;
    }

    /// The grid column holding map x `cellX` (in cells), clamped to 0 and the grid's width.
    int columnIndex(float cellX) const;
    /// The grid row holding map y `cellY` (in cells, y down), clamped to 0 and the grid's height.
    int rowIndex(float cellY) const;

    const TmxTileLayer* m_layer = nullptr;
    std::shared_ptr<const void> m_owner;
    TmxRenderOrder m_order = TmxRenderOrder::RightDown;
    /// Keyed by tile id, flip bits clear.
    TmxGidCache<TileLook> m_looks;
    /// The first and last columns and rows, in map cells, that hold a tile; meaningless without tiles.
    bool m_anyTile = false;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    /// The box around every look's quad in cell (0, 0), turned ones included: how far pictures reach
    /// out of their cells.
    TileQuadBox m_reach;
};
