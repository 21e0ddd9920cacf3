#include "support/LoaderEnemies.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "level/MapLoader.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"

#include <array>
#include <string>
#include <utility>

namespace {
// The loader's own kinds of the benchmark crowds.
const std::array<std::pair<std::string_view, std::string MapLoader::*>, 21> KINDS{{
    {"cactus", &MapLoader::cactusPrefab},
    {"snowman", &MapLoader::cannonPrefab},
    {"worm", &MapLoader::mushroomPrefab},
    {"snail", &MapLoader::snailPrefab},
    {"turtle", &MapLoader::turtlePrefab},
    {"frog", &MapLoader::frogPrefab},
    {"hedgehog", &MapLoader::hedgehogPrefab},
    {"spider", &MapLoader::spiderPrefab},
    {"bird", &MapLoader::birdPrefab},
    {"vbird", &MapLoader::verticalBirdPrefab},
    {"bee", &MapLoader::beePrefab},
    {"chain", &MapLoader::chainPrefab},
    {"chain2", &MapLoader::chainLongPrefab},
    {"fireball", &MapLoader::fireballPrefab},
    {"saw", &MapLoader::sawPrefab},
    {"ffish", &MapLoader::flyingFishPrefab},
    {"fblock", &MapLoader::fallingBlockPrefab},
    {"sea_bomb", &MapLoader::seaBombPrefab},
    {"sea_fish", &MapLoader::seaFishPrefab},
    {"octopus", &MapLoader::octopusPrefab},
    {"crab", &MapLoader::crabPrefab},
}};
} // namespace

GameObject* LoaderEnemies::place(std::string_view kind, float x, float row) {
    const GameObject* map = GameObject::find("Map");
    const MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
    if (!loader || !loader->mapLoaded()) return nullptr;
    for (const auto& [name, prefab] : KINDS) {
        if (name != kind) continue;
        // The loader's anchor: x as it is, y up from the map's top edge at the view's half height.
        const Vec3 at{x, loader->cameraSize - row, 0};
        GameObject* enemy = Templates::instantiate(loader->*prefab, at);
        if (!enemy) return nullptr;
        const auto* base = enemy->getComponent<EnemyControllerBase>();
        const GameObject* hero = GameManager::Instance().player;
        enemy->transform().setPosition(
            {at.x, at.y + (base ? base->adjustYPos : 0), hero ? hero->transform().position().z : 0});
        return enemy;
    }
    return nullptr;
}
