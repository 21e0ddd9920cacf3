#include "platform/tmx/MapRenderer.hpp"

#include "platform/tmx/MapCanvas.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// Walks the layers onto a canvas; stops drawing at the first picture that cannot be read.
class Painter {
public:
    explicit Painter(const TmxMap& map)
        : m_map(map), m_canvas(map.width() * map.tileWidth(), map.height() * map.tileHeight(),
                               {static_cast<float>(map.originX() * map.tileWidth()),
                                static_cast<float>(map.originY() * map.tileHeight())}) {}

    std::optional<Image> paint(std::string& error) {
        if (auto background = m_map.backgroundColor())
            m_canvas.fill({background->r, background->g, background->b, background->a});
        for (const TmxLayer* layer : m_map.allLayers()) {
            if (!layer->look.visible) continue;
            if (layer->kind == TmxLayer::Kind::Tiles) drawTiles(static_cast<const TmxTileLayer&>(*layer));
            if (layer->kind == TmxLayer::Kind::Objects)
                drawObjects(static_cast<const TmxObjectLayer&>(*layer));
            if (layer->kind == TmxLayer::Kind::Image)
                drawImageLayer(static_cast<const TmxImageLayer&>(*layer));
            if (!m_error.empty()) break;
        }
        if (!m_error.empty()) {
            error = m_error;
            return std::nullopt;
        }
        return std::move(m_canvas.image());
    }

private:
    /// The picture of an image file with its transparent colour cleared; nullptr once one fails.
    const Image* picture(const TmxImage& image) {
        std::string key = image.path + (image.transparent ? image.transparent->toString() : "");
        auto found = m_pictures.find(key);
        if (found != m_pictures.end()) return &found->second;
        std::optional<Image> loaded = Image::loadPng(image.path, m_error);
        if (!loaded) return nullptr;
        if (image.transparent) clearColour(*loaded, *image.transparent);
        return &m_pictures.emplace(key, std::move(*loaded)).first->second;
    }

    static void clearColour(Image& image, TmxColor key) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                Rgba p = image.pixel(x, y);
                if (p.r == key.r && p.g == key.g && p.b == key.b) image.setPixel(x, y, {});
            }
    }

    /// The tile a cell or object shows now: an animated tile shows its first frame.
    static TmxTileRef shown(const TmxTileRef& tile) {
        const TmxTile* own = tile.tileset->tile(tile.id);
        if (own && !own->animation.empty() && tile.tileset->contains(own->animation[0].tileId))
            return {tile.tileset, own->animation[0].tileId};
        return tile;
    }

    void drawTile(const TmxTileRef& tile, const CanvasPlacement& placement) {
        TmxTileRef frame = shown(tile);
        if (const Image* image = picture(*frame.tileset->imageOf(frame.id)))
            m_canvas.draw(*image, frame.tileset->sourceRect(frame.id), placement);
    }

    CanvasPlacement placementIn(const TmxLayer& layer) const {
        CanvasPlacement placement;
        placement.opacity = layer.look.opacity;
        placement.tint = layer.look.tint;
        return placement;
    }

    void drawTiles(const TmxTileLayer& layer) {
        CanvasPlacement placement = placementIn(layer);
        layer.forEachCell(m_map.renderOrder(), [&](int cellX, int cellY, std::uint32_t gid) {
            Rect drawn = m_map.drawnTileRect(cellX, cellY, gid);
            placement.topLeft = Vec2{drawn.x, drawn.y} + layer.look.offset;
            placement.size = {drawn.width, drawn.height};
            placement.flips = TmxFlips::of(gid);
            if (m_error.empty()) drawTile(m_map.tile(gid), placement);
        });
    }

    void drawObjects(const TmxObjectLayer& layer) {
        std::vector<const TmxObject*> order;
        for (const TmxObject& object : layer.objects)
            if (object.visible && object.shape == TmxShape::Tile) order.push_back(&object);
        if (!layer.drawInIndexOrder)
            std::stable_sort(order.begin(), order.end(),
                             [](const TmxObject* a, const TmxObject* b) { return a->y < b->y; });
        CanvasPlacement placement = placementIn(layer);
        for (const TmxObject* object : order) {
            Rect rect = object->pixelRect();
            placement.topLeft = Vec2{rect.x, rect.y} + layer.look.offset;
            placement.size = {rect.width, rect.height};
            placement.pivot = Vec2{object->x, object->y} + layer.look.offset;
            placement.rotation = object->rotation;
            placement.flips = object->flips();
            if (m_error.empty()) drawTile(object->tile, placement);
        }
    }

    void drawImageLayer(const TmxImageLayer& layer) {
        if (!layer.image) return;
        const Image* image = picture(*layer.image);
        if (!image || image->empty()) return;
        Vec2 size{static_cast<float>(image->width()), static_cast<float>(image->height())};
        Rect canvas{static_cast<float>(m_map.originX() * m_map.tileWidth()),
                    static_cast<float>(m_map.originY() * m_map.tileHeight()),
                    static_cast<float>(m_canvas.image().width()),
                    static_cast<float>(m_canvas.image().height())};
        CanvasPlacement placement = placementIn(layer);
        placement.size = size;
        Span columns = span(layer.look.offset.x, canvas.x, canvas.width, size.x, layer.repeatX);
        Span rows = span(layer.look.offset.y, canvas.y, canvas.height, size.y, layer.repeatY);
        for (int row = 0; row < rows.count; ++row) {
            for (int column = 0; column < columns.count; ++column) {
                placement.topLeft = {columns.first + column * size.x, rows.first + row * size.y};
                m_canvas.draw(*image, {0, 0, size.x, size.y}, placement);
            }
        }
    }

    /// Copies of an image along one axis: where the first goes and how many.
    struct Span {
        float first;
        int count;
    };

    /// A repeated image starts at its last copy before the canvas edge and runs past the far edge.
    static Span span(float offset, float edge, float length, float imageLength, bool repeat) {
        if (!repeat) return {offset, 1};
        float first = offset - std::ceil((offset - edge) / imageLength) * imageLength;
        return {first, static_cast<int>(std::ceil((edge + length - first) / imageLength))};
    }

    const TmxMap& m_map;
    MapCanvas m_canvas;
    std::map<std::string, Image> m_pictures;
    std::string m_error;
};

} // namespace

std::optional<Image> MapRenderer::render(const TmxMap& map, std::string& error) {
    long long width = static_cast<long long>(map.width()) * map.tileWidth();
    long long height = static_cast<long long>(map.height()) * map.tileHeight();
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error = map.path() + ": a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " px cannot be drawn (each side must be 1 to " + std::to_string(MAX_SIDE) + ")";
        return std::nullopt;
    }
    return Painter(map).paint(error);
}
