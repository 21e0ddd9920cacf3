#include "app/MapCheck.hpp"

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/core/Log.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Enough frames for the loader to start, build the map and place its objects.
constexpr int FRAMES_TO_PLACE = 3;

/// Maps as Tiled saves them: TMX, or JSON (.tmj, or .json as older versions named it).
bool isMapFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".tmx" || extension == ".tmj" || extension == ".json";
}
} // namespace

std::string MapCheck::check(const std::filesystem::path& map, std::string& description) {
    Engine engine;
    engine.services().audio = std::make_unique<HeadlessAudio>();
    engine.services().device = std::make_unique<HeadlessDevice>();
    defineAllTemplates();
    Scenes::registerAll(engine.scenes());
    // The shared record outlives each engine, so without this the hero pointer tested below could
    // be left from the previous map.
    GameManager::restoreDefaults();
    // The override is set before the scene loads and stays through the frames, because the loader
    // builds its map during them.
    MapLoader::overrideMapFile(map.string());
    engine.scenes().loadScene(Scenes::first(true));
    engine.runFrames(FRAMES_TO_PLACE);
    MapLoader::overrideMapFile("");

    GameObject* loaderObject = GameObject::find("Map");
    MapLoader* loader = loaderObject ? loaderObject->getComponent<MapLoader>() : nullptr;
    // The tests go from the cause to the effect, so the text returned names the first thing that
    // went wrong.
    if (!loader) return "the game scene has no level loader";
    if (!loader->loadError().empty()) return loader->loadError();
    if (!loader->mapLoaded()) return "the map was not placed";
    // The description is filled in before the hero test, so it may be set even when a problem is
    // returned.
    if (loader->TiledMap) description = loader->TiledMap->description();
    if (!GameManager::Instance().player) return "the map has no hero (layer \"player\" is missing or empty)";
    return {};
}

int MapCheck::run(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (isMapFile(entry.path())) maps.push_back(entry.path());
    if (error || maps.empty()) {
        std::printf("error %s: no maps (%s)\n", folder.string().c_str(),
                    error ? error.message().c_str() : "no .tmx, .tmj or .json map in the folder");
        return 1;
    }
    std::sort(maps.begin(), maps.end());
    // The per-map engines would fill the output with their own log lines.
    Log::setQuiet(true);
    int failures = 0;
    for (const auto& map : maps) {
        std::string description;
        const std::string problem = check(map, description);
        if (problem.empty()) {
            // The description starts with the file's name.
            std::printf("ok %s\n", description.c_str());
        } else {
            std::printf("error %s: %s\n", map.string().c_str(), problem.c_str());
            ++failures;
        }
    }
    Log::setQuiet(false);
    return failures == 0 ? 0 : 1;
}
