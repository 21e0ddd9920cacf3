// The game itself, headless as `hopland --headless` runs it, on the widest level map: the level start
// (scene request to the frame the loader has placed the map's objects) and the frame cost while the
// hero runs right through the level holding Z, jumping now and then to get over steps and pits.

#include "app/AutoplayBot.hpp"
#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/core/Assets.hpp"
#include "platform/net/CurlWebRequests.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/ads/LocalAdvertising.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr unsigned long long SEED = 6;
/// The scene is built at the end of the request's frame and the loader runs in the next one.
constexpr int MAX_LOAD_FRAMES = 10;
/// The level-start banner freezes play for about 180 frames.
constexpr int MAX_BANNER_FRAMES = 600;
/// A run through the widest map takes about 560 frames; a hero stuck somewhere ends here.
constexpr int MAX_RUN_FRAMES = 1500;
constexpr float THROUGH_MARGIN = 2; ///< tiles before the right edge where the run is through

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The process's peak resident memory so far (VmHWM), in MiB; 0 if it cannot be read.
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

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

/// One game with the services of a headless run, on a fresh preference file, before any scene.
class HeadlessGame {
public:
    explicit HeadlessGame(int level) {
        Random::seed(SEED);
        GameManager::restoreDefaults();
        GameManager::Instance().CurrentLevel = level;
        Services& services = m_engine.services();
        const std::filesystem::path prefs = std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-game-prefs.db";
        std::filesystem::remove(prefs);
        services.preferences = std::make_unique<SqlitePreferences>(prefs);
        services.audio = std::make_unique<HeadlessAudio>();
        services.device = std::make_unique<HeadlessDevice>();
        services.advertising = std::make_unique<LocalAdvertising>();
        services.web = std::make_unique<CurlWebRequests>();
        m_engine.setFrontEnd(&m_bot);
        // The templates' layer matrix lives in this engine's physics world.
        defineAllTemplates();
        Scenes::registerAll(m_engine.scenes());
        m_engine.scenes().setOnSceneUnloaded([] { GameManager::Instance().clearSceneReferences(); });
    }

    /// Requests the game scene and runs frames until the loader has placed the map's objects; returns
    /// the frames that took, or 0 when the map was never placed.
    int startLevel() {
        m_engine.scenes().loadScene(GameScene::NAME);
        // The scene is built in a frame of no time, as the program's first frame.
        m_engine.runFrame(0);
        for (int frame = 1; frame <= MAX_LOAD_FRAMES; ++frame) {
            m_engine.runFrame(FRAME_SECONDS);
            if (mapLoaded()) return frame;
        }
        return 0;
    }

    /// Runs the level-start banner out; false if play never started.
    bool waitForBanner() {
        for (int frame = 0; frame < MAX_BANNER_FRAMES && !GameManager::Instance().gameStarted; ++frame)
            m_engine.runFrame(FRAME_SECONDS);
        return GameManager::Instance().gameStarted && GameManager::Instance().player;
    }

    Engine& engine() { return m_engine; }

private:
    static bool mapLoaded() {
        GameObject* map = GameObject::find("Map");
        MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
        return loader && loader->mapLoaded();
    }

    // Declared first so that they outlive the engine's objects, which they draw.
    HeadlessFrontEnd m_headless;
    // The bot steers only once play has begun, so level loads are not disturbed by it.
    AutoplayBot m_bot{m_headless};
    Engine m_engine;
};

void setMemoryCounter(benchmark::State& state) {
    state.counters["peak_MiB"] = peakMemoryMiB();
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
        game.emplace(map.level);
        const Clock::time_point start = Clock::now();
        const int took = game->startLevel();
        const double seconds = secondsSince(start);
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

float heroX() {
    GameObject* hero = GameManager::Instance().player;
    return hero ? hero->transform().position().x : 0;
}

void BM_HeroRunFrame(benchmark::State& state) {
    const LevelMap& map = setUpOnce();
    if (map.level == 0) {
        state.SkipWithError("the game has no readable level map");
        return;
    }
    const float through = static_cast<float>(map.width) - THROUGH_MARGIN;
    std::optional<HeadlessGame> game;
    double runSeconds = 0, worstFrame = 0;
    long frames = 0;
    float reached = 0;
    for (auto _ : state) {
        game.reset();
        game.emplace(map.level);
        if (game->startLevel() == 0 || !game->waitForBanner()) {
            state.SkipWithError("the level never reached play");
            break;
        }
        double seconds = 0;
        int frame = 0;
        for (; frame < MAX_RUN_FRAMES && GameManager::Instance().player && heroX() < through; ++frame) {
            const Clock::time_point start = Clock::now();
            game->engine().runFrame(FRAME_SECONDS);
            const double took = secondsSince(start);
            seconds += took;
            worstFrame = std::max(worstFrame, took);
        }
        reached = heroX();
        state.SetIterationTime(seconds);
        runSeconds += seconds;
        frames += frame;
    }
    game.reset();
    state.counters["level"] = map.level;
    state.counters["map_tiles"] = map.width;
    state.counters["hero_x"] = reached;
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_frame"] = frames > 0 ? runSeconds * 1e9 / static_cast<double>(frames) : 0;
    state.counters["worst_frame_us"] = worstFrame * 1e6;
    setMemoryCounter(state);
}
BENCHMARK(BM_HeroRunFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
