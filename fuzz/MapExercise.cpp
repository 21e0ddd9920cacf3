#include "MapExercise.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tmx/MapRenderer.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// The game's half view height, in world units.
constexpr float ORTHOGRAPHIC_SIZE = 7;
/// A small screen: the world picture is drawn at full size and only then stretched over it.
constexpr int SCREEN_WIDTH = 190;
constexpr int SCREEN_HEIGHT = 110;

long long tileCells(const TmxMap& map) {
    long long cells = 0;
    for (const TmxLayer* layer : map.allLayers())
        if (layer->kind == TmxLayer::Kind::Tiles) {
            const auto& tiles = static_cast<const TmxTileLayer&>(*layer);
            cells += static_cast<long long>(tiles.width) * tiles.height;
        }
    return cells;
}

/// The level loader's settings for half the inputs, other values it may be given for the rest.
TmxReaderSettings settingsFor(const TmxMap& map, std::uint64_t variant) {
    TmxReaderSettings settings;
    if (variant & 1) return settings;
    variant >>= 1;
    settings.makeUniqueTiles = (variant & 1) && tileCells(map) <= MapExercise::MAX_UNIQUE_TILES;
    settings.simpleTileObjectCalculation = variant & 2;
    constexpr float OFFSETS[] = {0, 0.1f, -0.2f, 0.45f};
    settings.clipperDeltaOffset = OFFSETS[(variant >> 2) & 3];
    settings.clipperJoinType = static_cast<TmxJoinType>((variant >> 4) % 3);
    settings.clipperEndType = static_cast<TmxEndType>((variant >> 6) % 5);
    return settings;
}

} // namespace

void MapExercise::run(const std::shared_ptr<const TmxMap>& map, std::uint64_t variant) {
    // `hopland-map info` prints it.
    map->description();
    if (tileCells(*map) <= MAX_BUILT_CELLS) buildAndDraw(map, variant);
    long long pixels =
        static_cast<long long>(map->width()) * map->tileWidth() * map->height() * map->tileHeight();
    if (pixels <= MAX_PICTURE_PIXELS) drawPicture(*map);
}

void MapExercise::buildAndDraw(const std::shared_ptr<const TmxMap>& map, std::uint64_t variant) {
    Engine engine;
    HeadlessFrontEnd frontEnd(SCREEN_WIDTH, SCREEN_HEIGHT, true);
    engine.setFrontEnd(&frontEnd);
    GameObject& cameraObject = GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<Camera>().setOrthographicSize(ORTHOGRAPHIC_SIZE);
    GameObject& root = GameObject::create("Map");
    int loaded = 0;
    // The level loader puts the map's top-left at the top of the first view.
    TmxMapBuilder::build(map, root, {0, ORTHOGRAPHIC_SIZE}, settingsFor(*map, variant),
                         [&](const std::shared_ptr<const TmxMap>&) { ++loaded; });
    if (loaded != 1) {
        std::fprintf(stderr, "fuzz: the map builder called back %d times\n", loaded);
        std::abort();
    }
    // Where a level starts, then the middle of the map (y is up: the map lies below its top-left).
    cameraObject.transform().setPosition({ORTHOGRAPHIC_SIZE, 0, -10});
    engine.runFrame(1 / 60.0f);
    cameraObject.transform().setPosition(
        {map->width() / 2.0f, ORTHOGRAPHIC_SIZE - map->height() / 2.0f, -10});
    engine.runFrame(1 / 60.0f);
}

void MapExercise::drawPicture(const TmxMap& map) {
    std::string error;
    MapRenderer::render(map, error);
}

std::uint64_t MapExercise::variantOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}
