/*
 * Builds the scene objects of a map in a fixed order: tile layers, then one collision object, then
 * the callback. A setting decides whether a tile layer becomes one renderer over its whole grid or
 * one object per tile; both ways share `fillRenderer`, so tint, parallax and sorting agree. Map
 * pixels, with y down, become world units, with y up, by dividing by the tile size and negating y.
 * Other kinds of layers get no object here, but still count in the layer index.
 */
#include "platform/tmx/TmxMapBuilder.hpp"

#include "platform/core/Assets.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"
#include "platform/tmx/TmxOutline.hpp"
#include "platform/tmx/TmxTileBatcher.hpp"

namespace {

void fillRenderer(TileLayerRenderer& renderer, const TmxMap& map, const TmxTileLayer& layer, int index,
                  Vec2 origin, const TmxReaderSettings& settings) {
    renderer.layerName = layer.name;
    TmxColor tint = layer.look.tint;
    // Tint alpha and layer opacity multiply: an alpha of 128 with opacity 0.5 gives about 0.25.
    renderer.tint = tint.toColor().withAlpha(tint.a / 255.0f * layer.look.opacity);
    renderer.parallax = layer.look.parallax;
    // With 16 px tiles, a parallax origin of 32, 16 px lies at `origin` + (2, -1).
    renderer.parallaxOrigin =
        origin + Vec2{map.parallaxOrigin().x / map.tileWidth(), -map.parallaxOrigin().y / map.tileHeight()};
    renderer.sortingOrder = settings.sortingOrder;
    renderer.layerIndex = index;
}

/// A batch of one quad placed at its object's position.
TileBatch singleTile(const TileBatch& batch, const TileQuad& quad) {
    TileBatch own{batch.texturePath, batch.transparentColor, {quad}, {}};
    // The tile's object already carries this position; keeping it in the quad as well would shift
    // the tile twice.
    own.quads[0].position = {};
    if (quad.animation >= 0) {
        // `animation` is an index into its batch's list, and a negative one means the quad has no
        // animation. The new batch holds just this entry, so an index of, say, 3 must become 0.
        own.animations.push_back(batch.animations[static_cast<std::size_t>(quad.animation)]);
        own.quads[0].animation = 0;
    }
    return own;
}

} // namespace

std::string TmxMapBuilder::load(std::string_view text, std::string_view name, GameObject& parent, Vec2 origin,
                                const TmxReaderSettings& settings, const OnLoaded& onLoaded) {
    TmxLoadResult result = TmxMap::parse(text, Assets::path(settings.mapsPath) / name);
    if (!result) {
        Log::debug(result.error);
        return result.error;
    }
    build(result.map, parent, origin, settings, onLoaded);
    return {};
}

void TmxMapBuilder::build(const std::shared_ptr<const TmxMap>& map, GameObject& parent, Vec2 origin,
                          const TmxReaderSettings& settings, const OnLoaded& onLoaded) {
    // The index passed on is the position among all layers, so it can have gaps: a tile layer, a
    // group and a tile layer inside it get 0 for the first and 2 for the last.
    std::vector<const TmxLayer*> layers = map->allLayers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]->kind == TmxLayer::Kind::Tiles)
            buildTileLayer(map, static_cast<const TmxTileLayer&>(*layers[i]), static_cast<int>(i), parent,
                           origin, settings);
    buildColliders(*map, parent, origin, settings);
    // Calling an empty `std::function` would throw, so the callback may be left out.
    if (onLoaded) onLoaded(map);
}

void TmxMapBuilder::buildColliders(const TmxMap& map, GameObject& parent, Vec2 origin,
                                   const TmxReaderSettings& settings) {
    std::vector<TmxOutline> outlines = buildTmxOutlines(map, origin, settings);
    if (outlines.empty()) return;
    GameObject& object = GameObject::create("Collision", &parent);
    object.setTag("Physics");
    object.addComponent<Rigidbody2D>(BodyType::Static);
    auto& collider = object.addComponent<PolygonCollider2D>();
    // Closed outlines are gathered and handed over in one call, while open ones are added singly
    // as polylines. The points are moved out, so `outlines` is spent after the loop.
    std::vector<PolygonCollider2D::Points> loops;
    for (TmxOutline& outline : outlines) {
        if (outline.closed)
            loops.push_back(std::move(outline.points));
        else
            collider.addPolyline(std::move(outline.points));
    }
    collider.setLoops(std::move(loops));
}

void TmxMapBuilder::buildTileLayer(const std::shared_ptr<const TmxMap>& map, const TmxTileLayer& layer,
                                   int index, GameObject& parent, Vec2 origin,
                                   const TmxReaderSettings& settings) {
    GameObject& object = GameObject::create(layer.name, &parent);
    // With 16 px tiles, a layer offset of 8, 8 px moves the object by (0.5, -0.5) units.
    Vec2 offset{layer.look.offset.x / map->tileWidth(), -layer.look.offset.y / map->tileHeight()};
    object.transform().setLocalPosition(Vec3(origin + offset, 0));
    if (settings.makeUniqueTiles)
        buildUniqueTiles(*map, layer, index, object, origin, settings);
    else
        buildLayerRenderer(map, layer, index, object, origin, settings);
    // A hidden layer is still built in full and only then switched off, so its object and tiles
    // exist under the parent.
    if (!layer.look.visible) object.setActive(false);
}

void TmxMapBuilder::buildLayerRenderer(const std::shared_ptr<const TmxMap>& map, const TmxTileLayer& layer,
                                       int index, GameObject& object, Vec2 origin,
                                       const TmxReaderSettings& settings) {
    // The grid reads the map's own gids: the renderer keeps the map alive.
    TmxLayerTiles tiles = tileLayerTiles(*map, layer, map);
    auto& renderer = object.addComponent<TileLayerRenderer>();
    fillRenderer(renderer, *map, layer, index, origin, settings);
    // The bounds must be read before the grid is moved into the renderer two lines below.
    renderer.localBounds = tiles.grid.bounds();
    renderer.batches = std::move(tiles.batches);
    renderer.grid = std::move(tiles.grid);
}

// Makes one object and one renderer for each quad, so the cost grows with the number of drawn
// tiles. Each renderer gets its own copy of its quad and animation, because the batches made here
// are gone when the method returns.
void TmxMapBuilder::buildUniqueTiles(const TmxMap& map, const TmxTileLayer& layer, int index,
                                     GameObject& object, Vec2 origin, const TmxReaderSettings& settings) {
    for (const TileBatch& batch : batchTileLayer(map, layer)) {
        for (const TileQuad& quad : batch.quads) {
            GameObject& tile = GameObject::create("tile", &object);
            tile.transform().setLocalPosition(Vec3(quad.position, 0));
            auto& renderer = tile.addComponent<TileLayerRenderer>();
            fillRenderer(renderer, map, layer, index, origin, settings);
            renderer.batches = {singleTile(batch, quad)};
            // Measured after `singleTile` has zeroed the quad's position, so the bounds are
            // relative to the tile's object and not to the layer.
            renderer.localBounds = boundsOfBatches(renderer.batches);
        }
    }
}
