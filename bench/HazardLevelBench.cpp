// The game headless on a level written here at run time that holds every enemy kind that does more
// than walk ten times over and every moving platform kind five times, all within wake-up reach of the
// camera from the first frame of play. The hero waits shut in a box at the left edge, so
// nothing reaches him and the camera stays put; nobody steers him, so the frames measured are the
// game's alone, without the autoplay bot's look-ahead. Measures the frame cost of ten seconds of play and the
// worst frame. A level map may not hold so many enemies in so few tiles, so the loader places the map
// without them and then places them from a map of their own.

#include "support/HeadlessGame.hpp"
#include "support/LoaderEnemies.hpp"
#include "support/ObjectMapText.hpp"

#include "enemies/EnemyControllerBase.hpp"
#include "level/MapLoader.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr const char* PREFS = "bench-hazard-prefs.db";
constexpr std::array<const char*, 16> KINDS{"frog",     "cactus",   "bee",      "bird",   "vbird", "spider",
                                            "chain",    "chain2",   "fireball", "saw",    "ffish", "fblock",
                                            "sea_bomb", "sea_fish", "octopus",  "snowman"};
constexpr int EACH_KIND = 10;
/// Platform layers and the horizontal one's travel (property "1"), five of each.
constexpr std::array<const char*, 7> PLATFORMS{
    "platform_horizontal", "platform_vertical", "platform_vertical_multiple", "platform_zigzag",
    "platform_gravity",    "platform_motor",    "platform_motor_big"};
constexpr int EACH_PLATFORM = 5;
/// The camera stops with its centre about 12.1 tiles from the left edge and wakes what lies within
/// 13.3 tiles of it, so everything stands between x 3 and 24.
constexpr float FIRST_KIND_X = 4;
constexpr float KIND_SPACING = 1.25f;
constexpr float FIRST_PLATFORM_X = 3;
constexpr float PLATFORM_SPACING = 3;
/// A vertical platform turns at height 7 and one placed higher is refused, so those five stand in a
/// column of their own inside the map right of the enemies (platforms start within 18 tiles of the
/// camera), the lowest just above the ground.
constexpr float VERTICAL_PLATFORM_X = 26;
constexpr float VERTICAL_PLATFORM_TOP_ROW = 1;
constexpr float VERTICAL_PLATFORM_STEP = 2.5f;
constexpr int MAP_WIDTH = 28;
constexpr int MAP_HEIGHT = 14;
/// Each copy of a kind stands on a shelf of its own, the lowest on the ground, each next one higher.
constexpr int GROUND_ROW = MAP_HEIGHT - 2;
constexpr int SHELF_STEP = 3;
constexpr int MEASURED_FRAMES = 600;

using Clock = HeadlessGame::Clock;

std::string hazardMap() {
    ObjectMapText map(MAP_WIDTH, MAP_HEIGHT);
    map.layer("physics");
    map.object(0, GROUND_ROW, MAP_WIDTH, 2);
    // The hero's box: floor, walls and roof round a cell two tiles high.
    map.object(0, GROUND_ROW - 4, 2.5f, 1);
    map.object(2, GROUND_ROW - 3, 0.5f, 3);
    for (int copy = 1; copy < EACH_KIND; ++copy)
        for (std::size_t kind = 0; kind < KINDS.size(); ++kind)
            map.object(FIRST_KIND_X + KIND_SPACING * static_cast<float>(kind) - 0.5f,
                       static_cast<float>(GROUND_ROW - SHELF_STEP * copy), KIND_SPACING, 0.5f);
    map.layer("player");
    map.object(0.5f, GROUND_ROW - 1, 1, 1);
    for (std::size_t platform = 0; platform < PLATFORMS.size(); ++platform) {
        map.layer(PLATFORMS[platform]);
        const bool vertical = std::string_view(PLATFORMS[platform]) == "platform_vertical";
        for (int copy = 0; copy < EACH_PLATFORM; ++copy) {
            const float row = static_cast<float>(copy);
            map.object(vertical ? VERTICAL_PLATFORM_X
                                : FIRST_PLATFORM_X + PLATFORM_SPACING * static_cast<float>(platform),
                       vertical ? VERTICAL_PLATFORM_TOP_ROW + VERTICAL_PLATFORM_STEP * row
                                : -SHELF_STEP * row - 2,
                       1, 1, platform == 0 ? "3" : "");
        }
    }
    return map.finish();
}

void setUpOnce() {
    static const bool done = [] {
        Log::setQuiet(true);
        const std::filesystem::path path =
            std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-hazard-level.tmx";
        std::ofstream(path) << hazardMap();
        MapLoader::overrideMapFile(path.string());
        return true;
    }();
    (void)done;
}

/// The enemies alone, placed by the loader from a map of their own once the level's map is placed.
std::string crowdMap() {
    ObjectMapText map(MAP_WIDTH, MAP_HEIGHT);
    map.layer("enemies");
    for (int copy = 0; copy < EACH_KIND; ++copy)
        for (std::size_t kind = 0; kind < KINDS.size(); ++kind)
            map.object(FIRST_KIND_X + KIND_SPACING * static_cast<float>(kind),
                       static_cast<float>(GROUND_ROW - SHELF_STEP * copy - 1), 1, 1, KINDS[kind]);
    return map.finish();
}

struct EnemyCount {
    int placed = 0;
    int awake = 0;
};

EnemyCount countEnemies() {
    EnemyCount count;
    for (GameObject* object : GameObject::findGameObjectsWithTag("Enemy")) {
        const auto* enemy = object->getComponent<EnemyControllerBase>();
        if (!enemy) continue;
        ++count.placed;
        if (enemy->Started()) ++count.awake;
    }
    return count;
}

struct HazardRun {
    double seconds = 0;
    double worstFrame = 0;
    EnemyCount atStart;
    int fewestAwake = 0;
    bool reachedPlay = false;
};

HazardRun runOnce() {
    HeadlessGame game(1, PREFS, HeadlessGame::Steering::Nobody);
    HazardRun run;
    if (game.startLevel() == 0) return run;
    LoaderEnemies::place(crowdMap(),
                         (std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-hazard-crowd.tmx").string());
    if (!game.waitForBanner()) return run;
    run.reachedPlay = true;
    run.atStart = countEnemies();
    run.fewestAwake = run.atStart.awake;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        const Clock::time_point start = Clock::now();
        game.engine().runFrame(HeadlessGame::FRAME_SECONDS);
        const double took = HeadlessGame::secondsSince(start);
        run.seconds += took;
        run.worstFrame = std::max(run.worstFrame, took);
        run.fewestAwake = std::min(run.fewestAwake, countEnemies().awake);
    }
    return run;
}

void BM_HazardLevelFrame(benchmark::State& state) {
    setUpOnce();
    HazardRun worst;
    double seconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const HazardRun run = runOnce();
        if (!run.reachedPlay) {
            state.SkipWithError("the hazard level never reached play");
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        frames += MEASURED_FRAMES;
        worst.worstFrame = std::max(worst.worstFrame, run.worstFrame);
        worst.atStart = run.atStart;
        worst.fewestAwake = run.fewestAwake;
    }
    state.counters["enemies_placed"] = worst.atStart.placed;
    state.counters["awake_at_start"] = worst.atStart.awake;
    state.counters["awake_fewest"] = worst.fewestAwake;
    state.counters["ns_per_frame"] = frames > 0 ? seconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["worst_frame_us"] = worst.worstFrame * 1e6;
    state.counters["peak_MiB"] = HeadlessGame::peakMemoryMiB();
}
BENCHMARK(BM_HazardLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
