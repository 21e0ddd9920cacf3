#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxObject.hpp"
#include "platform/tmx/TmxProperties.hpp"
#include "platform/tmx/TmxTileset.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The order in which Tiled draws the cells of a tile layer.
enum class TmxRenderOrder { RightDown, RightUp, LeftDown, LeftUp };

/// How a layer looks once its own values are composed with those of the groups above it.
struct TmxLayerLook {
    /// Pixels, summed down the tree.
    Vec2 offset;
    /// 0..1, multiplied down the tree.
    float opacity = 1;
    /// False when the layer or a group above it is hidden.
    bool visible = true;
    /// Multiplied down the tree; white means untinted.
    TmxColor tint;
    /// Scroll factor relative to the camera, multiplied down the tree; 1 moves with the map.
    Vec2 parallax{1, 1};
};

/// A layer of any kind. Layers are read into their kind's struct; `kind` says which.
struct TmxLayer {
    enum class Kind { Tiles, Objects, Image, Group };

    explicit TmxLayer(Kind k) : kind(k) {}
    virtual ~TmxLayer() = default;

    const Kind kind;
    int id = 0;
    std::string name;
    std::string className;
    /// The layer's own values as written.
    TmxLayerLook own;
    /// The values composed with every group above (what is drawn).
    TmxLayerLook look;
    TmxProperties properties;
};

/// A grid of global tile ids. Finite maps cover the map; infinite maps cover the box around their
/// chunks, which may start at negative cells.
struct TmxTileLayer : TmxLayer {
    TmxTileLayer() : TmxLayer(Kind::Tiles) {}

    /// Layers (or the box around an infinite layer's chunks) of more cells are refused, rather than
    /// risking an allocation that cannot succeed.
    static constexpr long long MAX_CELLS = 1LL << 24;

    /// The cell (in tiles) of the grid's first entry: 0, 0 for finite maps.
    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;
    /// Raw gids with their flip bits, row by row; 0 is an empty cell (which never carries flip bits),
    /// and every other gid names a tile of the map's tile sets.
    std::vector<std::uint32_t> gids;
    /// The smallest and the largest tile id of the grid (gids with their flip bits cleared, empty cells
    /// aside); both 0 when every cell is empty.
    std::uint32_t lowestId = 0;
    std::uint32_t highestId = 0;
    /// How the data was written ("csv", "base64", "xml"), and its compression ("" when none).
    std::string encoding;
    std::string compression;

    /// The raw gid at a map cell; 0 outside the grid.
    std::uint32_t gidAt(int cellX, int cellY) const {
        int col = cellX - originX, row = cellY - originY;
        if (col < 0 || row < 0 || col >= width || row >= height) return 0;
        return gids[static_cast<std::size_t>(row) * width + col];
    }

    /// Calls `visit(cellX, cellY, gid)` for every non-empty cell in the given drawing order.
    template <class Visit> void forEachCell(TmxRenderOrder order, Visit visit) const {
        forEachCellIn(0, width, 0, height, order, visit);
    }

    /// The same for the grid's columns `firstColumn` to `endColumn` and rows `firstRow` to `endRow`
    /// (ends excluded; 0 is the grid's first column and row, whatever its origin), which must lie
    /// inside the grid.
    template <class Visit>
    void forEachCellIn(int firstColumn, int endColumn, int firstRow, int endRow, TmxRenderOrder order,
                       Visit visit) const {
        bool leftward = order == TmxRenderOrder::LeftDown || order == TmxRenderOrder::LeftUp;
        bool upward = order == TmxRenderOrder::RightUp || order == TmxRenderOrder::LeftUp;
        int columnStep = leftward ? -1 : 1;
        for (int r = firstRow; r < endRow; ++r) {
            int row = upward ? firstRow + endRow - 1 - r : r;
            const std::uint32_t* line = gids.data() + static_cast<std::size_t>(row) * width;
            int col = leftward ? endColumn - 1 : firstColumn;
            for (int left = endColumn - firstColumn; left > 0; --left, col += columnStep)
                if (std::uint32_t gid = line[col]) visit(originX + col, originY + row, gid);
        }
    }
};

/// An object group.
struct TmxObjectLayer : TmxLayer {
    TmxObjectLayer() : TmxLayer(Kind::Objects) {}

    /// A map whose object layers hold more objects in all is refused: each object takes about a
    /// kilobyte, and no level needs a fraction of these.
    static constexpr std::size_t MAX_MAP_OBJECTS = 50000;

    /// The colour Tiled shows the layer's shapes in.
    std::optional<TmxColor> color;
    /// True for `draworder="index"`: drawn in document order instead of by y.
    bool drawInIndexOrder = false;
    /// The objects in document order.
    std::vector<TmxObject> objects;
};

/// A single picture placed on the map.
struct TmxImageLayer : TmxLayer {
    TmxImageLayer() : TmxLayer(Kind::Image) {}

    /// Absent when the layer names no image.
    std::optional<TmxImage> image;
    bool repeatX = false;
    bool repeatY = false;
};

/// A group of layers, drawn in order.
struct TmxGroupLayer : TmxLayer {
    TmxGroupLayer() : TmxLayer(Kind::Group) {}

    /// Groups nested deeper are refused: every walk over the layer tree recurses into groups, and a
    /// map of thousands of nested groups would exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    std::vector<std::unique_ptr<TmxLayer>> layers;
};
