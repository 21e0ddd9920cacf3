/*
 * Paints the visible layers of a map into bands of rows, in two stages. Construction turns tile,
 * object and image layers into plans in layer order, loading the pictures they need and stopping
 * at the first error. Painting wraps a band in a canvas, fills the background and replays the
 * plans in that same order, passing over grid rows, objects and image copies that cannot touch the
 * band. Painting loads nothing, so whatever it looks up has to be resolved while planning.
 */
#include "platform/tmx/MapPainter.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rounds toward minus infinity, where plain division rounds toward zero: -5 / 16 is 0 with
// remainder -5, so one is taken off to give -1. Bands near the top of the picture can give
// `paintLayer` such negative dividends.
long long floorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

long long ceilDiv(long long a, long long b) {
    return -floorDiv(-a, b);
}

/// The map pixel at the picture's top-left.
Vec2 originOf(const TmxMap& map) {
    return {static_cast<float>(map.originX() * map.tileWidth()),
            static_cast<float>(map.originY() * map.tileHeight())};
}

/// The tile a cell or object shows now: an animated tile shows its first frame.
TmxTileRef shown(const TmxTileRef& tile) {
    const TmxTile* own = tile.tileset->tile(tile.id);
    // A first frame the tile set does not contain is ignored and the tile shows itself. The
    // frame's own animation, if it has one, is not followed.
    if (own && !own->animation.empty() && tile.tileset->contains(own->animation[0].tileId))
        return {tile.tileset, own->animation[0].tileId};
    return tile;
}

void clearColour(Image& image, TmxColor key) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Rgba p = image.pixel(x, y);
            // Alpha takes no part in the match, and a colour that differs by even one step stays.
            if (p.r == key.r && p.g == key.g && p.b == key.b) image.setPixel(x, y, {});
        }
}

} // namespace

MapPainter::MapPainter(const TmxMap& map)
    : m_map(map), m_width(map.width() * map.tileWidth()), m_height(map.height() * map.tileHeight()),
      m_origin(originOf(map)) {
    for (const TmxLayer* layer : map.allLayers()) {
        if (!layer->look.visible) continue;
        if (layer->kind == TmxLayer::Kind::Tiles) planTiles(static_cast<const TmxTileLayer&>(*layer));
        if (layer->kind == TmxLayer::Kind::Objects) planObjects(static_cast<const TmxObjectLayer&>(*layer));
        if (layer->kind == TmxLayer::Kind::Image) planImage(static_cast<const TmxImageLayer&>(*layer));
        // Leaving at once keeps the first failure in `m_error`; the plans are incomplete from then
        // on.
        if (!m_error.empty()) break;
    }
}

// The canvas belongs to this call and the plans are only read, so a band's result does not depend
// on which bands were painted before it.
void MapPainter::paint(Image& band, int firstRow) const {
    MapCanvas canvas(band, m_origin, firstRow);
    TmxColor background = m_map.backgroundColor().value_or(TmxColor{0, 0, 0, 0});
    canvas.fill({background.r, background.g, background.b, background.a});
    Band rows{firstRow, firstRow + band.height()};
    for (const Plan& plan : m_plans)
        std::visit([&](const auto& layer) { paintLayer(canvas, layer, rows); }, plan);
}

// Every cell's picture is read here, in drawing order, so that the first unreadable one is named.
void MapPainter::planTiles(const TmxTileLayer& layer) {
    // The extent starts inside out, so a layer in which no cell has a picture fails the test at
    // the end and gets no plan.
    TilesPlan plan{&layer, lookOf(layer), LLONG_MAX, LLONG_MIN};
    layer.forEachCell(m_map.renderOrder(), [&](int cellX, int cellY, std::uint32_t gid) {
        // The walk cannot be left early, so after an error the remaining cells just return.
        if (!m_error.empty() ||
            !m_looks.get(gid, [&](std::uint32_t) { return resolve(m_map.tile(gid)); }).picture)
            return;
        PixelBox box = MapCanvas::reach(cellPlacement(plan, cellX, cellY, gid), m_origin);
        if (box.empty()) return;
        // Reach is measured from the top of the cell's own row, which lets one pair of numbers
        // serve the whole layer: with 16-pixel rows, a 32-pixel tile standing on its row's bottom
        // edge gives top -16 and bottom 16.
        long long rowTop = static_cast<long long>(cellY - layer.originY) * m_map.tileHeight();
        plan.top = std::min(plan.top, box.y0 - rowTop);
        plan.bottom = std::max(plan.bottom, box.y1 - rowTop);
    });
    if (plan.top < plan.bottom) m_plans.emplace_back(plan);
}

void MapPainter::planObjects(const TmxObjectLayer& layer) {
    std::vector<const TmxObject*> order;
    for (const TmxObject& object : layer.objects)
        if (object.visible && object.shape == TmxShape::Tile) order.push_back(&object);
    // The sort is stable so that objects with equal `y` keep their order in the layer.
    if (!layer.drawInIndexOrder)
        std::stable_sort(order.begin(), order.end(),
                         [](const TmxObject* a, const TmxObject* b) { return a->y < b->y; });
    ObjectsPlan plan;
    CanvasPlacement placement = lookOf(layer);
    for (const TmxObject* object : order) {
        Rect rect = object->pixelRect();
        placement.topLeft = Vec2{rect.x, rect.y} + layer.look.offset;
        placement.size = {rect.width, rect.height};
        // The turn is about the object's position, not its rectangle's corner; both take the layer
        // offset, or a turned object would swing away from its place.
        placement.pivot = Vec2{object->x, object->y} + layer.look.offset;
        placement.rotation = object->rotation;
        placement.flips = object->flips();
        TileLook look = resolve(object->tile);
        if (!m_error.empty()) return;
        if (look.picture) plan.drawings.push_back({look, placement, MapCanvas::reach(placement, m_origin)});
    }
    m_plans.emplace_back(std::move(plan));
}

void MapPainter::planImage(const TmxImageLayer& layer) {
    if (!layer.image) return;
    const Image* image = picture(*layer.image);
    // An empty picture has to stop here because `span` divides by its size.
    if (!image || image->empty()) return;
    Vec2 size{static_cast<float>(image->width()), static_cast<float>(image->height())};
    CanvasPlacement placement = lookOf(layer);
    placement.size = size;
    m_plans.emplace_back(ImagePlan{
        image, placement,
        span(layer.look.offset.x, m_origin.x, static_cast<float>(m_width), size.x, layer.repeatX),
        span(layer.look.offset.y, m_origin.y, static_cast<float>(m_height), size.y, layer.repeatY)});
}

// Only the grid rows whose tiles can reach into the band are walked, in the layer's render order.
void MapPainter::paintLayer(MapCanvas& canvas, const TilesPlan& plan, Band band) const {
    const TmxTileLayer& layer = *plan.layer;
    long long rowHeight = m_map.tileHeight();
    // A row counts if its lowest reach lies below the band's start and its highest above the
    // band's end. With 16-pixel rows, top -16, bottom 16 and a band of 64 to 128, this gives rows
    // 4 to 8: row 3 ends exactly at 64 and row 9 starts at 128.
    long long first = std::max(floorDiv(band.first - plan.bottom, rowHeight) + 1, 0LL);
    long long end = std::min(ceilDiv(band.end - plan.top, rowHeight), static_cast<long long>(layer.height));
    if (first >= end) return;
    layer.forEachCellIn(0, layer.width, static_cast<int>(first), static_cast<int>(end), m_map.renderOrder(),
                        [&](int cellX, int cellY, std::uint32_t gid) {
                            const TileLook* look = m_looks.find(gid);
                            if (look && look->picture)
                                canvas.draw(*look->picture, look->source,
                                            cellPlacement(plan, cellX, cellY, gid));
                        });
}

void MapPainter::paintLayer(MapCanvas& canvas, const ObjectsPlan& plan, Band band) const {
    for (const ObjectDrawing& drawing : plan.drawings)
        if (drawing.box.y0 < band.end && drawing.box.y1 > band.first)
            canvas.draw(*drawing.look.picture, drawing.look.source, drawing.placement);
}

// Only the rows of copies that can reach into the band are tried; a copy's rows do not depend on its
// column, since image layers are not turned.
void MapPainter::paintLayer(MapCanvas& canvas, const ImagePlan& plan, Band band) const {
    CanvasPlacement placement = plan.placement;
    Vec2 size = placement.size;
    double top = static_cast<double>(m_origin.y) - plan.rows.first;
    double count = std::max(plan.rows.count, 0);
    // The two spare rows on each side absorb rounding, and the box test below decides exactly. For
    // copies 100 high starting at -30, origin 0 and a band of 256 to 512, rows 0 to 7 are tried at
    // most and 2 to 5 are drawn.
    double first = std::clamp(std::floor((band.first + top) / size.y) - 2, 0.0, count);
    double end = std::clamp(std::ceil((band.end + top) / size.y) + 2, 0.0, count);
    for (int row = static_cast<int>(first); row < end; ++row) {
        placement.topLeft = {plan.columns.first, plan.rows.first + row * size.y};
        PixelBox box = MapCanvas::reach(placement, m_origin);
        if (box.y0 >= band.end || box.y1 <= band.first) continue;
        for (int column = 0; column < plan.columns.count; ++column) {
            placement.topLeft = {plan.columns.first + column * size.x, plan.rows.first + row * size.y};
            canvas.draw(*plan.picture, {0, 0, size.x, size.y}, placement);
        }
    }
}

CanvasPlacement MapPainter::lookOf(const TmxLayer& layer) const {
    CanvasPlacement placement;
    placement.opacity = layer.look.opacity;
    placement.tint = layer.look.tint;
    return placement;
}

// Planning and painting both place cells through here, so the reach measured for a layer matches
// what is drawn. Rotation stays 0.
CanvasPlacement MapPainter::cellPlacement(const TilesPlan& plan, int cellX, int cellY,
                                          std::uint32_t gid) const {
    Rect drawn = m_map.drawnTileRect(cellX, cellY, gid);
    CanvasPlacement placement = plan.look;
    placement.topLeft = Vec2{drawn.x, drawn.y} + plan.layer->look.offset;
    placement.size = {drawn.width, drawn.height};
    placement.flips = TmxFlips::of(gid);
    return placement;
}

MapPainter::TileLook MapPainter::resolve(const TmxTileRef& tile) {
    if (!tile) return {};
    TmxTileRef frame = shown(tile);
    const TmxImage* image = frame.tileset->imageOf(frame.id);
    if (!image) return {};
    return {picture(*image), frame.tileset->sourceRect(frame.id)};
}

/// The picture of an image file with its transparent colour cleared; nullptr once one fails.
const Image* MapPainter::picture(const TmxImage& image) {
    // The colour is part of the key because the cached pixels are already cleared: one file used
    // with two transparent colours needs two entries.
    std::string key = image.path + (image.transparent ? image.transparent->toString() : "");
    auto found = m_pictures.find(key);
    if (found != m_pictures.end()) return &found->second;
    std::optional<Image> loaded = Image::loadPng(image.path, m_error);
    if (!loaded) return nullptr;
    if (image.transparent) clearColour(*loaded, *image.transparent);
    // Looks and plans keep this pointer, so entries must stay in place while the painter is in
    // use.
    return &m_pictures.emplace(key, std::move(*loaded)).first->second;
}

/// A repeated image starts at its last copy before the picture's edge and runs past the far edge.
MapPainter::Span MapPainter::span(float offset, float edge, float length, float imageLength, bool repeat) {
    if (!repeat) return {offset, 1};
    // With offset 30, edge 0, length 256 and a 100-pixel image, the start moves back one copy to
    // -70 and four copies reach 330. An offset of -250 moves forward to -50 instead.
    float first = offset - std::ceil((offset - edge) / imageLength) * imageLength;
    return {first, static_cast<int>(std::ceil((edge + length - first) / imageLength))};
}
