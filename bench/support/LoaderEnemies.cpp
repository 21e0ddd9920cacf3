#include "support/LoaderEnemies.hpp"

#include "level/MapLoader.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <fstream>

int LoaderEnemies::place(const std::string& map, const std::string& path) {
    const GameObject* level = GameObject::find("Map");
    auto* loader = level ? level->getComponent<MapLoader>() : nullptr;
    if (!loader || !loader->mapLoaded()) return 0;
    std::ofstream(path) << map;
    const TmxLoadResult crowd = TmxMap::loadFile(path);
    const TmxObjectLayer* enemies = crowd ? crowd.map->objectLayer("enemies") : nullptr;
    if (!enemies) return 0;
    for (const TmxObject& object : enemies->objects)
        loader->placeEnemy(object);
    return static_cast<int>(enemies->objects.size());
}
