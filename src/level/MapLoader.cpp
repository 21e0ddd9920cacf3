/*
 * Resolves the level's map file, reads it and has TmxMapBuilder build it under this object.
 * start() takes the level and the camera size and calls LoadMap(), which clears the former map
 * first and receives the new one through the OnMapLoaded() callback. Failures end up in
 * m_loadError. The override is shared by all loaders and so outlasts a scene.
 */
#include "level/MapLoader.hpp"

#include "config/GameManager.hpp"
#include "platform/core/Assets.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"

#include <filesystem>

namespace {

std::string& overrideFile() {
    // Created at first use, so an override can be set before any loader exists.
    static std::string file;
    return file;
}

} // namespace

void MapLoader::overrideMapFile(std::string file) {
    // Resolved at once, so a later change of working folder does not matter. Empty stays empty, as
    // that is the test for no override.
    overrideFile() =
        file.empty() ? std::string() : std::filesystem::absolute(file).lexically_normal().string();
}

const std::string& MapLoader::overriddenMapFile() {
    return overrideFile();
}

void MapLoader::start() {
    CurrentMap = GameManager::Instance().CurrentLevel - 1;
    if (Camera* camera = Camera::main()) cameraSize = camera->orthographicSize();
    LoadMap();
}

std::string MapLoader::mapFileName() const {
    if (!overriddenMapFile().empty()) return overriddenMapFile();
    if (CurrentMap < 0 || CurrentMap >= static_cast<int>(Maps.size())) return {};
    return Maps[static_cast<std::size_t>(CurrentMap)];
}

std::string MapLoader::currentMapFile() const {
    std::string name = mapFileName();
    if (name.empty()) return {};
    // The path operator drops the left side when `name` is absolute, so an override or an absolute
    // entry is opened as it stands.
    return (Assets::path(MapsPath) / name).string();
}

void MapLoader::LoadMap() {
    UnloadCurrentMap();
    // Cleared before anything can fail, because fail() keeps an error that is already there.
    m_loadError.clear();
    m_mapLoaded = false;
    TiledMap.reset();
    std::string name = mapFileName();
    if (name.empty()) {
        fail("level " + std::to_string(CurrentMap + 1) + " has no map (the game has " +
             std::to_string(Maps.size()) + ")");
        return;
    }
    RegularFile file = RegularFile::read(currentMapFile());
    if (!file) {
        fail(currentMapFile() + ": map file " + file.reason());
        return;
    }
    std::string error =
        TmxMapBuilder::load(file.takeText(), name, gameObject(), {0, cameraSize}, readerSettings(),
                            [this](const std::shared_ptr<const TmxMap>& map) { OnMapLoaded(map); });
    // An empty result is not assigned, so that it cannot erase an error recorded during the
    // callback.
    if (!error.empty()) m_loadError = error;
}

void MapLoader::UnloadCurrentMap() {
    // Collected first, since destroying a child changes the list being walked.
    std::vector<GameObject*> children;
    for (Transform* child : transform().children())
        children.push_back(&child->gameObject());
    for (GameObject* child : children)
        destroyImmediate(child);
    if (auto* mesh = gameObject().getComponent<TileLayerRenderer>()) destroy(mesh);
}

void MapLoader::fail(std::string message) {
    Log::debug(message);
    // Later messages are logged, but the first is kept as the reason.
    if (m_loadError.empty()) m_loadError = std::move(message);
}

TmxReaderSettings MapLoader::readerSettings() const {
    TmxReaderSettings settings;
    settings.mapsPath = MapsPath;
    settings.sortingOrder = sortingOrder;
    settings.makeUniqueTiles = false;
    settings.tileObjectEllipsePrecision = tileObjectEllipsePrecision;
    settings.simpleTileObjectCalculation = simpleTileObjectCalculation;
    settings.clipperArcTolerance = clipperArcTolerance;
    settings.clipperMiterLimit = clipperMiterLimit;
    settings.clipperJoinType = clipperJoinType;
    settings.clipperEndType = clipperEndType;
    settings.clipperDeltaOffset = clipperDeltaOffset;
    return settings;
}
