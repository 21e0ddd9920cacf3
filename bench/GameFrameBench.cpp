// The game itself, headless as `hopland --headless` runs it, on the widest level map: the level start
// (scene request to the frame the loader has placed the map's objects) and the frame cost while the
// autoplay bot runs the hero right through the level to the finish (or near the right edge). The
// bot's own look-ahead is timed apart: the frame figures leave it out and it has a figure of its own.

#include "support/HeadlessGame.hpp"

#include "config/GameManager.hpp"
#include "scenes/GameScene.hpp"

#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The bot finishes every level within 250 timer units (7,500 frames); a hero stuck somewhere ends here.
constexpr int MAX_RUN_FRAMES = 12000;
constexpr float THROUGH_MARGIN = 2; ///< tiles before the right edge where the run is through
constexpr const char* PREFS = "bench-game-prefs.db";

using Clock = HeadlessGame::Clock;

struct LevelMap {
    int level = 0; ///< 0: the game has no readable map
    int width = 0; ///< tiles
};

LevelMap widestMap() {
    LevelMap widest;
    const std::vector<std::string> maps = GameScene::levelMaps();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::filesystem::path path = Assets::path(maps[i]);
        if (!std::filesystem::exists(path)) continue;
        const TmxLoadResult result = TmxMap::loadFile(path);
        if (result && result.map->width() > widest.width)
            widest = {static_cast<int>(i) + 1, result.map->width()};
    }
    return widest;
}

const LevelMap& setUpOnce() {
    static const LevelMap map = [] {
        Log::setQuiet(true);
        return widestMap();
    }();
    return map;
}

void setMemoryCounter(benchmark::State& state) {
    state.counters["peak_MiB"] = HeadlessGame::peakMemoryMiB();
}

void BM_LevelLoad(benchmark::State& state) {
    const LevelMap& map = setUpOnce();
    if (map.level == 0) {
        state.SkipWithError("the game has no readable level map");
        return;
    }
    std::optional<HeadlessGame> game;
    double firstMs = 0;
    long frames = 0;
    for (auto _ : state) {
        game.reset();
        game.emplace(map.level, PREFS);
        const Clock::time_point start = Clock::now();
        const int took = game->startLevel();
        const double seconds = HeadlessGame::secondsSince(start);
        state.SetIterationTime(seconds);
        if (took == 0) {
            state.SkipWithError("the loader never placed the map");
            break;
        }
        if (firstMs == 0) firstMs = seconds * 1e3;
        frames += took;
    }
    game.reset();
    state.counters["level"] = map.level;
    state.counters["map_tiles"] = map.width;
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The first level start of the process also reads the pictures, which are kept afterwards.
    state.counters["first_ms"] = firstMs;
    setMemoryCounter(state);
}
BENCHMARK(BM_LevelLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HeroRunFrame(benchmark::State& state) {
    const LevelMap& map = setUpOnce();
    if (map.level == 0) {
        state.SkipWithError("the game has no readable level map");
        return;
    }
    const float through = static_cast<float>(map.width) - THROUGH_MARGIN;
    std::optional<HeadlessGame> game;
    double runSeconds = 0, botSeconds = 0, worstFrame = 0;
    long frames = 0;
    float reached = 0;
    for (auto _ : state) {
        game.reset();
        game.emplace(map.level, PREFS);
        if (game->startLevel() == 0 || !game->waitForBanner()) {
            state.SkipWithError("the level never reached play");
            break;
        }
        double seconds = 0;
        int frame = 0;
        const double botBefore = game->botSeconds();
        for (; frame < MAX_RUN_FRAMES && HeadlessGame::playing() && HeadlessGame::heroX() < through;
             ++frame) {
            const double botStart = game->botSeconds();
            const Clock::time_point start = Clock::now();
            game->engine().runFrame(HeadlessGame::FRAME_SECONDS);
            const double took = HeadlessGame::secondsSince(start) - (game->botSeconds() - botStart);
            seconds += took;
            worstFrame = std::max(worstFrame, took);
        }
        reached = HeadlessGame::heroX();
        state.SetIterationTime(seconds);
        runSeconds += seconds;
        botSeconds += game->botSeconds() - botBefore;
        frames += frame;
    }
    game.reset();
    state.counters["level"] = map.level;
    state.counters["map_tiles"] = map.width;
    state.counters["hero_x"] = reached;
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_frame"] = frames > 0 ? runSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["bot_ns_per_frame"] = frames > 0 ? botSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["worst_frame_us"] = worstFrame * 1e6;
    setMemoryCounter(state);
}
BENCHMARK(BM_HeroRunFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
