// The frame cost of a level at the density limits of docs/levels.md, and past them: objects of one
// kind stacked at one place in one stretch of tiles beside the hero, who stands still, so that every
// enemy is awake and every body lies in one spot of the physics' pair finding. A map past the limits
// is refused, so the crowd is made from the loader's templates once the level is placed, as the loader
// makes it. Each benchmark is a kind and a count; it reports the mean and the worst frame of the play
// that follows the banner.

#include "support/HeadlessGame.hpp"
#include "support/ObjectMapText.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "level/MapLimits.hpp"
#include "level/MapLoader.hpp"
#include "objects/Block_Bonus.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Templates.hpp"
#include "platform/physics/BoxCollider2D.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* PREFS = "bench-crowded-limit-prefs.db";
constexpr int MAP_WIDTH = 40;
constexpr int MAP_HEIGHT = 14;
/// Where the crowd stands, in tiles: in the view from the start, a few tiles right of the hero.
constexpr float CROWD_X = 9;
constexpr float HERO_X = 3;
constexpr int TIMED_FRAMES = 300;

struct Part {
    std::string MapLoader::*prefab;
    int limit; ///< how many of them a stretch may hold
};

/// One kind, or every kind at its limit up to the limit of all the level's layers together.
struct Crowd {
    const char* name;
    std::vector<Part> parts;
};

const std::vector<Crowd>& crowds() {
    static const std::vector<Crowd> all{
        {"enemies worm", {{&MapLoader::mushroomPrefab, MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH}}},
        {"enemies turtle", {{&MapLoader::turtlePrefab, MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH}}},
        {"coins", {{&MapLoader::coinPrefab, MapLimits::perStretch("coins")}}},
        {"bonus_blocks coin", {{&MapLoader::bonusBlockPrefab, MapLimits::perStretch("bonus_blocks")}}},
        {"destroyable_blocks",
         {{&MapLoader::destroyBlockPrefab, MapLimits::perStretch("destroyable_blocks")}}},
        {"physics", {{&MapLoader::physicsPrefab, MapLimits::perStretch("physics")}}},
        {"four enemy kinds, bonus blocks and coins",
         {{&MapLoader::mushroomPrefab, MapLimits::ENEMIES_PER_STRETCH / 4},
          {&MapLoader::snailPrefab, MapLimits::ENEMIES_PER_STRETCH / 4},
          {&MapLoader::turtlePrefab, MapLimits::ENEMIES_PER_STRETCH / 4},
          {&MapLoader::hedgehogPrefab, MapLimits::ENEMIES_PER_STRETCH / 4},
          {&MapLoader::bonusBlockPrefab, MapLimits::BLOCKS_PER_STRETCH},
          {&MapLoader::coinPrefab,
           MapLimits::OBJECTS_PER_STRETCH - MapLimits::ENEMIES_PER_STRETCH - MapLimits::BLOCKS_PER_STRETCH}}},
    };
    return all;
}

std::string groundMap() {
    ObjectMapText map(MAP_WIDTH, MAP_HEIGHT);
    map.layer("physics");
    map.object(0, MAP_HEIGHT - 2, MAP_WIDTH, 2);
    map.layer("player");
    map.object(HERO_X, MAP_HEIGHT - 3, 1, 1);
    return map.finish();
}

/// The crowd at one place on the ground, as the loader places each kind (y up from the map's top,
/// which the loader puts at the view's top edge, 7 tiles above the middle).
void makePart(const Part& part, int count) {
    const GameObject* map = GameObject::find("Map");
    const MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
    if (!loader) return;
    const float heroZ =
        GameManager::Instance().player ? GameManager::Instance().player->transform().position().z : 0;
    for (int i = 0; i < count; ++i) {
        GameObject* made =
            Templates::instantiate(loader->*part.prefab, {CROWD_X, 7.0f - (MAP_HEIGHT - 3), 0});
        if (!made) continue;
        if (auto* enemy = made->getComponent<EnemyControllerBase>()) {
            const Vec3 at = made->transform().position();
            made->transform().setPosition({at.x, at.y + enemy->adjustYPos, heroZ});
        }
        if (auto* block = made->getComponent<Block_Bonus>()) block->type = Enums::BonusType::Coin;
        if (auto* box = made->getComponent<BoxCollider2D>();
            box && part.prefab == &MapLoader::physicsPrefab) {
            box->setSize({1, 1});
            box->setOffset({0.5f, -0.5f});
        }
    }
}

struct Frames {
    double seconds = 0;
    double worst = 0;
    int frames = 0;
};

/// Each part of the crowd `eighths` / 8 times its limit.
Frames play(const Crowd& crowd, long eighths) {
    const std::filesystem::path path = std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-crowded-limit.tmx";
    std::ofstream(path) << groundMap();
    MapLoader::overrideMapFile(path.string());
    HeadlessGame game(1, PREFS, HeadlessGame::Steering::Nobody);
    Frames frames;
    if (game.startLevel() == 0) return frames;
    for (const Part& part : crowd.parts)
        makePart(part, static_cast<int>(part.limit * eighths / 8));
    if (!game.waitForBanner()) return frames;
    for (; frames.frames < TIMED_FRAMES; ++frames.frames) {
        const HeadlessGame::Clock::time_point start = HeadlessGame::Clock::now();
        game.engine().runFrame(HeadlessGame::FRAME_SECONDS);
        const double took = HeadlessGame::secondsSince(start);
        frames.seconds += took;
        frames.worst = std::max(frames.worst, took);
    }
    return frames;
}

/// Arguments: the kind, and the count as a share of its limit in eighths.
void BM_StackedAtOnePlace(benchmark::State& state) {
    Log::setQuiet(true);
    const Crowd& crowd = crowds()[static_cast<std::size_t>(state.range(0))];
    int count = 0;
    for (const Part& part : crowd.parts)
        count += static_cast<int>(part.limit * state.range(1) / 8);
    Frames all;
    for (auto _ : state) {
        const Frames run = play(crowd, state.range(1));
        if (run.frames == 0) {
            state.SkipWithError("the crowded level never reached play");
            return;
        }
        state.SetIterationTime(run.seconds / run.frames);
        all.seconds += run.seconds;
        all.frames += run.frames;
        all.worst = std::max(all.worst, run.worst);
    }
    state.SetLabel(std::string(crowd.name) + " x" + std::to_string(count));
    state.counters["objects"] = count;
    state.counters["times_the_limit"] = static_cast<double>(state.range(1)) / 8;
    state.counters["mean_frame_us"] = all.frames ? all.seconds * 1e6 / all.frames : 0;
    state.counters["worst_frame_us"] = all.worst * 1e6;
}
// Half the limit, the limit, twice and four times it, for every kind.
BENCHMARK(BM_StackedAtOnePlace)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {4, 8, 16, 32}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
