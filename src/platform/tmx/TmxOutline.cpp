#include "platform/tmx/TmxOutline.hpp"

#include "platform/tmx/TmxCellRectangles.hpp"
#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxMap.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/PortableMath.hpp"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

/// Clipper works in integers: world units are scaled by a power of two so that pixel fractions of
/// the usual tile sizes stay exact.
constexpr double SCALE = 16384;
/// Clipper refuses coordinates beyond 2^62 and its offsets and unions multiply them; a map reaches
/// nowhere near this (2^40 scaled units are 67 million world units).
constexpr double LARGEST_COORDINATE = 1099511627776.0;

static_assert(ClipperLib::jtSquare == int(TmxJoinType::Square) &&
              ClipperLib::jtRound == int(TmxJoinType::Round) &&
              ClipperLib::jtMiter == int(TmxJoinType::Miter));
static_assert(ClipperLib::etClosedPolygon == int(TmxEndType::ClosedPolygon) &&
              ClipperLib::etClosedLine == int(TmxEndType::ClosedLine) &&
              ClipperLib::etOpenButt == int(TmxEndType::OpenButt) &&
              ClipperLib::etOpenSquare == int(TmxEndType::OpenSquare) &&
              ClipperLib::etOpenRound == int(TmxEndType::OpenRound));

/// A collision shape as a path in pixels of the drawn tile (top-left origin, y down).
struct Shape {
    std::vector<Vec2> points;
    bool closed = true;
};

Vec2 rotated(Vec2 p, Vec2 origin, float degrees) {
    if (degrees == 0) return p;
    const auto [s, c] = PortableMath::sinCosDegrees(degrees);
    Vec2 d = p - origin;
    // Clockwise on screen, where y points down.
    return origin + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

std::vector<Vec2> boundingBox(const std::vector<Vec2>& points) {
    Vec2 low = points.front(), high = points.front();
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// The path of one collision object relative to its tile, before flips; empty for shapes without area.
Shape outlineOf(const TmxObject& object, const TmxReaderSettings& settings) {
    Shape shape;
    float x = object.x, y = object.y, w = object.width, h = object.height;
    switch (object.shape) {
    case TmxShape::Rectangle:
    case TmxShape::Tile:
        if (w > 0 && h > 0) shape.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        break;
    case TmxShape::Ellipse: {
        int segments = std::max(settings.tileObjectEllipsePrecision, 3);
        for (int i = 0; i < segments && w > 0 && h > 0; ++i) {
            float angle = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
            const PortableMath::SinCos way = PortableMath::sinCos(angle);
            shape.points.push_back({x + w / 2 * (1 + way.cos), y + h / 2 * (1 + way.sin)});
        }
        break;
    }
    case TmxShape::Polygon:
    case TmxShape::Polyline:
        shape.closed = object.shape == TmxShape::Polygon;
        if (object.points.size() >= (shape.closed ? 3u : 2u))
            for (Vec2 p : object.points)
                shape.points.push_back({x + p.x, y + p.y});
        break;
    case TmxShape::Point:
    case TmxShape::Text:
        break;
    }
    for (Vec2& p : shape.points)
        p = rotated(p, {x, y}, object.rotation);
    if (settings.simpleTileObjectCalculation && shape.closed && !shape.points.empty())
        shape.points = boundingBox(shape.points);
    return shape;
}

/// Mirrors a point of a tile of `size` pixels as the flips mirror its picture.
Vec2 flipped(Vec2 p, Vec2 size, TmxFlips flips) {
    if (flips.diagonal) {
        p = {p.y, p.x};
        size = {size.y, size.x};
    }
    if (flips.horizontal) p.x = size.x - p.x;
    if (flips.vertical) p.y = size.y - p.y;
    return p;
}

/// The collision shapes of one gid, in pixels from the top-left of the cell it sits in.
struct CellShapes {
    std::vector<Shape> shapes;
    /// True when the shapes are exactly the whole cell: such cells are merged into rectangles first.
    bool fillsCell = false;
};

/// The gids (flip bits aside) that may show a tile with collision shapes, so that the cells of other
/// tiles, usually most of a map, are passed over without a look-up. Small gids sit in a table; the
/// few beyond it are looked up when any tile that high has shapes.
class ShapedGids {
public:
    explicit ShapedGids(const TmxMap& map) {
        for (const TmxTilesetRef& ref : map.tilesets())
            for (const TmxTile& tile : ref.tileset->tiles)
                if (!tile.collision.empty()) mark(ref.firstGid + static_cast<std::uint32_t>(tile.id));
    }

    /// False when none of the tile ids from `lowest` to `highest` has shapes: a layer of such tiles adds
    /// nothing.
    bool anyIn(std::uint32_t lowest, std::uint32_t highest) const {
        if (highest == 0) return false;
        for (std::uint32_t id = lowest; id <= highest && id < m_table.size(); ++id)
            if (m_table[id]) return true;
        return highest >= m_table.size() && m_highest >= std::max<std::uint32_t>(lowest, m_table.size());
    }

    bool mayHaveShapes(std::uint32_t gid) const {
        std::uint32_t id = TmxFlips::clear(gid);
        return id < m_table.size() ? m_table[id] != 0 : id <= m_highest;
    }

private:
    static constexpr std::uint32_t TABLE_IDS = 1u << 16;

    void mark(std::uint32_t id) {
        m_highest = std::max(m_highest, id);
        if (id >= TABLE_IDS) return;
        if (id >= m_table.size()) m_table.resize(id + 1);
        m_table[id] = 1;
    }

    std::vector<char> m_table;
    std::uint32_t m_highest = 0;
};

/// Gathers the map's shapes as Clipper paths in scaled world units.
class ShapeCollector {
public:
    ShapeCollector(const TmxMap& map, Vec2 origin, const TmxReaderSettings& settings)
        : m_map(map), m_origin(origin), m_settings(settings), m_shaped(map) {}

    void addLayer(const TmxTileLayer& layer) {
        if (!m_shaped.anyIn(layer.lowestId, layer.highestId)) return;
        TmxCellRectangles filled;
        auto makeShapes = [this](std::uint32_t gid) { return shapesOf(gid); };
        layer.forEachCell(TmxRenderOrder::RightDown, [&](int cellX, int cellY, std::uint32_t gid) {
            if (!m_shaped.mayHaveShapes(gid)) return;
            const CellShapes& cell = m_cells.get(gid, makeShapes);
            if (cell.fillsCell)
                filled.fill(cellX - layer.originX, cellY - layer.originY);
            else if (!cell.shapes.empty())
                addCellShapes(layer, cell, cellX, cellY);
        });
        filled.finish(layer.height);
        for (const TmxCellRectangles::Cells& cells : filled.rectangles)
            addCellRectangle(layer, cells);
    }

    /// The tiles' own closed shapes, the rectangles of filled cells, and the open ones.
    ClipperLib::Paths closed;
    ClipperLib::Paths rectangles;
    ClipperLib::Paths open;

private:
    CellShapes shapesOf(std::uint32_t gid) const {
        CellShapes cell;
        TmxTileRef tile = m_map.tile(gid);
        const TmxTile* own = tile.tileset->tile(tile.id);
        if (!own) return cell;
        Rect source = tile.tileset->sourceRect(tile.id);
        Rect drawn = m_map.drawnTileRect(0, 0, gid);
        for (const TmxObject& object : own->collision) {
            Shape shape = outlineOf(object, m_settings);
            if (shape.points.empty()) continue;
            for (Vec2& p : shape.points)
                p = flipped(p, {source.width, source.height}, TmxFlips::of(gid)) + Vec2{drawn.x, drawn.y};
            cell.shapes.push_back(std::move(shape));
        }
        cell.fillsCell =
            cell.shapes.size() == 1 && cell.shapes[0].closed && isWholeCell(cell.shapes[0].points);
        return cell;
    }

    void addCellShapes(const TmxTileLayer& layer, const CellShapes& cell, int cellX, int cellY) {
        Vec2 topLeft = Vec2{static_cast<float>(cellX * m_map.tileWidth()),
                            static_cast<float>(cellY * m_map.tileHeight())} +
                       layer.look.offset;
        for (const Shape& shape : cell.shapes)
            addPath(shape.points, topLeft, shape.closed, shape.closed ? closed : open);
    }

    bool isWholeCell(std::vector<Vec2> points) const {
        auto w = static_cast<float>(m_map.tileWidth()), h = static_cast<float>(m_map.tileHeight());
        std::vector<Vec2> corners{{0, 0}, {0, h}, {w, 0}, {w, h}};
        std::sort(points.begin(), points.end(),
                  [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return points == corners;
    }

    void addCellRectangle(const TmxTileLayer& layer, const TmxCellRectangles::Cells& cells) {
        auto w = static_cast<float>(m_map.tileWidth()), h = static_cast<float>(m_map.tileHeight());
        Vec2 topLeft =
            Vec2{(layer.originX + cells.left) * w, (layer.originY + cells.top) * h} + layer.look.offset;
        float width = (cells.right - cells.left) * w, height = (cells.bottom - cells.top) * h;
        addPath({{0, 0}, {width, 0}, {width, height}, {0, height}}, topLeft, true, rectangles);
    }

    void addPath(const std::vector<Vec2>& points, Vec2 topLeft, bool isClosed, ClipperLib::Paths& into) {
        if (std::optional<ClipperLib::Path> path = toClipper(points, topLeft, isClosed))
            into.push_back(std::move(*path));
        else
            Log::debug("map: a collision shape at (" + std::to_string(topLeft.x) + ", " +
                       std::to_string(topLeft.y) + ") px reaches farther than any map can; left out");
    }

    /// None when a point lies beyond the integer range Clipper works in (or is not a number).
    std::optional<ClipperLib::Path> toClipper(const std::vector<Vec2>& points, Vec2 topLeft,
                                              bool isClosed) const {
        ClipperLib::Path path;
        path.reserve(points.size());
        for (Vec2 p : points) {
            std::optional<ClipperLib::IntPoint> point = toClipper(topLeft + p);
            if (!point) return std::nullopt;
            path.push_back(*point);
        }
        // Shapes drawn either way round must add up, not cancel, under the non-zero rule.
        if (isClosed && !ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
        return path;
    }

    static std::optional<ClipperLib::IntPoint> toClipper(double x, double y) {
        x *= SCALE;
        y *= SCALE;
        if (!(std::abs(x) < LARGEST_COORDINATE && std::abs(y) < LARGEST_COORDINATE)) return std::nullopt;
        return ClipperLib::IntPoint{static_cast<ClipperLib::cInt>(std::llround(x)),
                                    static_cast<ClipperLib::cInt>(std::llround(y))};
    }

    std::optional<ClipperLib::IntPoint> toClipper(Vec2 pixels) const {
        return toClipper(m_origin.x + pixels.x / m_map.tileWidth(),
                         m_origin.y - pixels.y / m_map.tileHeight());
    }

    const TmxMap& m_map;
    Vec2 m_origin;
    const TmxReaderSettings& m_settings;
    ShapedGids m_shaped;
    TmxGidCache<CellShapes> m_cells;
};

TmxOutline fromClipper(const ClipperLib::Path& path, bool closed, bool hole) {
    TmxOutline outline;
    outline.closed = closed;
    outline.hole = hole;
    for (const ClipperLib::IntPoint& p : path)
        outline.points.push_back({static_cast<float>(p.X / SCALE), static_cast<float>(p.Y / SCALE)});
    return outline;
}

void appendTree(const ClipperLib::PolyTree& tree, std::vector<TmxOutline>& out) {
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext())
        if (!node->Contour.empty())
            out.push_back(fromClipper(node->Contour, !node->IsOpen(), node->IsHole()));
}

/// The box of a closed path, edges included.
struct PathBox {
    ClipperLib::cInt left, bottom, right, top;
};

PathBox boxOf(const ClipperLib::Path& path) {
    PathBox box{path.front().X, path.front().Y, path.front().X, path.front().Y};
    for (const ClipperLib::IntPoint& p : path)
        box = {std::min(box.left, p.X), std::min(box.bottom, p.Y), std::max(box.right, p.X),
               std::max(box.top, p.Y)};
    return box;
}

/// For each rectangle, whether its box meets the box of no other rectangle and no shape (touching
/// counts as meeting). The boxes are swept from left to right.
std::vector<bool> standingApart(const ClipperLib::Paths& rectangles, const ClipperLib::Paths& shapes) {
    std::vector<PathBox> boxes;
    for (const ClipperLib::Paths* paths : {&rectangles, &shapes})
        for (const ClipperLib::Path& path : *paths)
            boxes.push_back(boxOf(path));
    std::vector<std::size_t> byLeft(boxes.size());
    for (std::size_t i = 0; i < byLeft.size(); ++i)
        byLeft[i] = i;
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
    std::vector<bool> apart(boxes.size(), true);
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        const PathBox& a = boxes[byLeft[i]];
        for (std::size_t j = i + 1; j < byLeft.size() && boxes[byLeft[j]].left <= a.right; ++j) {
            const PathBox& b = boxes[byLeft[j]];
            if (b.bottom <= a.top && a.bottom <= b.top) apart[byLeft[i]] = apart[byLeft[j]] = false;
        }
    }
    apart.resize(rectangles.size());
    return apart;
}

} // namespace

std::vector<TmxOutline> buildTmxOutlines(const TmxMap& map, Vec2 origin, const TmxReaderSettings& settings) {
    ShapeCollector collector(map, origin, settings);
    for (const TmxLayer* layer : map.allLayers())
        if (layer->kind == TmxLayer::Kind::Tiles)
            collector.addLayer(static_cast<const TmxTileLayer&>(*layer));

    // A rectangle that meets no other piece comes out of the union as it goes in.
    ClipperLib::Paths alone, merging = std::move(collector.closed);
    std::vector<bool> apart = standingApart(collector.rectangles, merging);
    for (std::size_t i = 0; i < collector.rectangles.size(); ++i)
        (apart[i] ? alone : merging).push_back(std::move(collector.rectangles[i]));
    ClipperLib::Clipper clipper;
    clipper.AddPaths(merging, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree merged;
    clipper.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<TmxOutline> outlines;
    if (settings.clipperDeltaOffset == 0) {
        appendTree(merged, outlines);
        for (const ClipperLib::Path& path : alone)
            outlines.push_back(fromClipper(path, true, false));
        for (const ClipperLib::Path& path : collector.open)
            outlines.push_back(fromClipper(path, false, false));
        return outlines;
    }
    ClipperLib::Paths paths;
    ClipperLib::PolyTreeToPaths(merged, paths);
    ClipperLib::ClipperOffset offset(settings.clipperMiterLimit, settings.clipperArcTolerance * SCALE);
    auto join = static_cast<ClipperLib::JoinType>(settings.clipperJoinType);
    auto end = static_cast<ClipperLib::EndType>(settings.clipperEndType);
    offset.AddPaths(paths, join, end);
    offset.AddPaths(alone, join, end);
    offset.AddPaths(collector.open, join, end);
    ClipperLib::PolyTree grown;
    offset.Execute(grown, settings.clipperDeltaOffset * SCALE);
    appendTree(grown, outlines);
    return outlines;
}
