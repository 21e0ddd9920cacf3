// The game headless on a crowded level written here at run time: 100 walking enemies that the camera
// reaches all in one frame and that stay in view range from then on, 200 coins and 50 blocks, and the
// hero running right with the autoplay bot. Measures the frame in which the enemies wake, the one
// after it, and the frame cost of the run from there to the right edge. The bot's own look-ahead is
// timed apart: the frame figures leave it out and it has a figure of its own. A level map may not hold
// so many enemies in one stretch, so the loader places the map without them and then places them
// from a map of their own.

#include "support/HeadlessGame.hpp"
#include "support/LoaderEnemies.hpp"
#include "support/ObjectMapText.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "level/MapLoader.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* PREFS = "bench-crowded-prefs.db";
/// The enemies stand one above the other at CROWD_X, one per shelf, so that the camera reaches them
/// all in the same frame. They wake with the camera 13.3 tiles short of them (the view is about 24.2
/// tiles wide) and walk their shelves, which end a tile right of them, so the map ends where the
/// camera, stopped 12.1 tiles before the right edge, still has the shelves' left ends in reach.
constexpr float CROWD_X = 40;
constexpr float SHELF_LEFT = 6; ///< tiles of shelf left of the enemy
constexpr float SHELF_WIDTH = 7;
constexpr int MAP_WIDTH = 59;
constexpr int MAP_HEIGHT = 14;
constexpr int ENEMIES = 100;
constexpr int COINS = 200;
constexpr int BLOCKS = 50;
/// The lowest shelf is out of the hero's jumps; each one above is this many rows higher.
constexpr int LOWEST_SHELF_ROW = 3;
constexpr int SHELF_STEP = 3;
constexpr std::array<const char*, 5> KINDS{"worm", "snail", "turtle", "hedgehog", "crab"};
/// The enemies' wake-up reach: this share of the view width either side of the camera.
constexpr float VIEW_RANGE = 0.55f;
/// Banner and run together; a hero stuck somewhere ends here.
constexpr int MAX_FRAMES = 1500;
constexpr float THROUGH_MARGIN = 2; ///< tiles before the right edge where the run is through

using Clock = HeadlessGame::Clock;

int shelfRow(int shelf) {
    return LOWEST_SHELF_ROW - SHELF_STEP * shelf;
}

std::string crowdedMap() {
    ObjectMapText map(MAP_WIDTH, MAP_HEIGHT);
    map.layer("physics");
    map.object(0, MAP_HEIGHT - 2, MAP_WIDTH, 2);
    for (int shelf = 0; shelf < ENEMIES; ++shelf)
        map.object(CROWD_X - SHELF_LEFT, static_cast<float>(shelfRow(shelf)), SHELF_WIDTH, 1);
    map.layer("player");
    map.object(2, MAP_HEIGHT - 3, 1, 1);
    // Coins fill the rows the hero runs and jumps through, one tile in from either edge.
    map.layer("coins");
    const int perRow = MAP_WIDTH - 3;
    for (int i = 0; i < COINS; ++i)
        map.object(static_cast<float>(1 + i % perRow), static_cast<float>(MAP_HEIGHT - 3 - i / perRow), 1, 1);
    // Blocks hang out of the hero's jumps, half bonus blocks, half breakable ones.
    map.layer("bonus_blocks");
    for (int i = 0; i < BLOCKS / 2; ++i)
        map.object(static_cast<float>(5 + i), LOWEST_SHELF_ROW + 2, 1, 1, "coin");
    map.layer("destroyable_blocks");
    for (int i = 0; i < BLOCKS / 2; ++i)
        map.object(static_cast<float>(5 + i), LOWEST_SHELF_ROW + 1, 1, 1, "1");
    return map.finish();
}

/// The enemies alone, placed by the loader from a map of their own once the level's map is placed.
std::string crowdMap() {
    ObjectMapText map(MAP_WIDTH, MAP_HEIGHT);
    map.layer("enemies");
    for (int i = 0; i < ENEMIES; ++i)
        map.object(CROWD_X, static_cast<float>(shelfRow(i) - 1), 1, 1, KINDS[i % KINDS.size()]);
    return map.finish();
}

void setUpOnce() {
    static const bool done = [] {
        Log::setQuiet(true);
        const std::filesystem::path path =
            std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-crowded-level.tmx";
        std::ofstream(path) << crowdedMap();
        MapLoader::overrideMapFile(path.string());
        return true;
    }();
    (void)done;
}

struct EnemyCount {
    int placed = 0;
    int awake = 0;       ///< started walking
    int awakeInView = 0; ///< started and within wake-up reach of the camera
};

EnemyCount countEnemies() {
    EnemyCount count;
    const Camera* camera = Camera::main();
    const float reach = VIEW_RANGE * GameManager::Instance().cameraWidth;
    for (GameObject* object : GameObject::findGameObjectsWithTag("Enemy")) {
        const auto* enemy = object->getComponent<EnemyControllerBase>();
        if (!enemy) continue;
        ++count.placed;
        if (!enemy->Started()) continue;
        ++count.awake;
        if (camera && std::abs(camera->gameObject().transform().position().x -
                               object->transform().position().x) <= reach)
            ++count.awakeInView;
    }
    return count;
}

/// Figures of one run, and the worst of them over the runs.
struct CrowdedRun {
    double runSeconds = 0;
    double botSeconds = 0; ///< the bot's look-ahead in the frames of `runSeconds`
    long runFrames = 0;
    double worstFrame = 0;
    double wakeFrame = 0;      ///< the frame in which the most enemies woke
    double afterWakeFrame = 0; ///< the frame after it
    int wokeAtOnce = 0;
    int wakeAfterLoad = 0; ///< frames between the one that placed the map and the wake frame
    int wakeAfterPlay = 0; ///< frames between the start of play and the wake frame (negative: before)
    int placed = 0;
    int fewestAwakeInView = ENEMIES;
    float heroX = 0;
    bool reachedPlay = false;
};

CrowdedRun runOnce() {
    HeadlessGame game(1, PREFS);
    CrowdedRun run;
    if (game.startLevel() == 0) return run;
    LoaderEnemies::place(crowdMap(),
                         (std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-crowded-crowd.tmx").string());
    const float through = static_cast<float>(MAP_WIDTH) - THROUGH_MARGIN;
    int wakeIndex = -1, playStart = -1;
    EnemyCount before = countEnemies();
    run.placed = before.placed;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        const bool playing = HeadlessGame::playing();
        if (playing && playStart < 0) playStart = frame;
        if (playStart >= 0 && (!playing || HeadlessGame::heroX() >= through)) break;
        const double botStart = game.botSeconds();
        const Clock::time_point start = Clock::now();
        game.engine().runFrame(HeadlessGame::FRAME_SECONDS);
        const double bot = game.botSeconds() - botStart;
        const double took = HeadlessGame::secondsSince(start) - bot;
        const EnemyCount after = countEnemies();
        if (after.awake - before.awake > run.wokeAtOnce) {
            run.wokeAtOnce = after.awake - before.awake;
            run.wakeFrame = took;
            wakeIndex = frame;
        } else if (frame == wakeIndex + 1) {
            run.afterWakeFrame = took;
        }
        // The run is timed from the frame after the wake to the right edge.
        if (playStart >= 0 && wakeIndex >= 0 && frame > wakeIndex) {
            run.runSeconds += took;
            run.botSeconds += bot;
            ++run.runFrames;
            run.worstFrame = std::max(run.worstFrame, took);
            run.fewestAwakeInView = std::min(run.fewestAwakeInView, after.awakeInView);
        }
        before = after;
    }
    run.reachedPlay = playStart >= 0;
    run.wakeAfterLoad = wakeIndex + 1;
    run.wakeAfterPlay = wakeIndex - playStart;
    run.heroX = HeadlessGame::heroX();
    return run;
}

void BM_CrowdedRunFrame(benchmark::State& state) {
    setUpOnce();
    CrowdedRun worst;
    double runSeconds = 0, botSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const CrowdedRun run = runOnce();
        if (!run.reachedPlay) {
            state.SkipWithError("the crowded level never reached play");
            return;
        }
        state.SetIterationTime(run.runSeconds);
        runSeconds += run.runSeconds;
        botSeconds += run.botSeconds;
        frames += run.runFrames;
        worst.worstFrame = std::max(worst.worstFrame, run.worstFrame);
        worst.wakeFrame = std::max(worst.wakeFrame, run.wakeFrame);
        worst.afterWakeFrame = std::max(worst.afterWakeFrame, run.afterWakeFrame);
        worst.wokeAtOnce = run.wokeAtOnce;
        worst.wakeAfterLoad = run.wakeAfterLoad;
        worst.wakeAfterPlay = run.wakeAfterPlay;
        worst.placed = run.placed;
        worst.fewestAwakeInView = std::min(worst.fewestAwakeInView, run.fewestAwakeInView);
        worst.heroX = run.heroX;
    }
    state.counters["enemies_placed"] = worst.placed;
    state.counters["woke_at_once"] = worst.wokeAtOnce;
    state.counters["wake_after_load_frames"] = worst.wakeAfterLoad;
    state.counters["wake_after_play_frames"] = worst.wakeAfterPlay;
    state.counters["awake_in_view_fewest"] = worst.fewestAwakeInView;
    state.counters["hero_x"] = worst.heroX;
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_frame"] = frames > 0 ? runSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["bot_ns_per_frame"] = frames > 0 ? botSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["worst_frame_us"] = worst.worstFrame * 1e6;
    state.counters["wake_frame_us"] = worst.wakeFrame * 1e6;
    state.counters["after_wake_frame_us"] = worst.afterWakeFrame * 1e6;
    state.counters["peak_MiB"] = HeadlessGame::peakMemoryMiB();
}
BENCHMARK(BM_CrowdedRunFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
