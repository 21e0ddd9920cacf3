// The game itself, headless as `hopland --headless` runs it, on the widest level map: the level start
// (scene request to the frame the loader has placed the map's objects) and the frame cost while the
// hero runs right through the level holding Z, jumping now and then to get over steps and pits.

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "player/PlayerController.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"
#include "templates/GameLayers.hpp"

#include "platform/Assets.hpp"
#include "platform/CurlWebRequests.hpp"
#include "platform/Engine.hpp"
#include "platform/FrontEnd.hpp"
#include "platform/GameObject.hpp"
#include "platform/HeadlessAudio.hpp"
#include "platform/HeadlessDevice.hpp"
#include "platform/LocalAdvertising.hpp"
#include "platform/Log.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Random.hpp"
#include "platform/SqlitePreferences.hpp"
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

/// The headless front end without drawing, with the keys the benchmark holds: they are set while the
/// engine reads the frame's input, so that a press has its down edge in that frame.
class KeyedFrontEnd : public FrontEnd {
public:
    void pollEvents(Engine& engine) override {
        m_headless.pollEvents(engine);
        for (const auto& [key, down] : m_keys)
            engine.input().setKey(key, down);
        m_keys.clear();
    }
    void render(Engine& engine) override { m_headless.render(engine); }
    void setKey(Key key, bool down) { m_keys.emplace_back(key, down); }

private:
    HeadlessFrontEnd m_headless;
    std::vector<std::pair<Key, bool>> m_keys;
};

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
        m_engine.setFrontEnd(&m_frontEnd);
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
    KeyedFrontEnd& keys() { return m_frontEnd; }

private:
    static bool mapLoaded() {
        GameObject* map = GameObject::find("Map");
        MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
        return loader && loader->mapLoaded();
    }

    // Declared first so that it outlives the engine's objects, which it draws.
    KeyedFrontEnd m_frontEnd;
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

/// Everything a running hero meets as ground or wall: not himself, his shots, enemies or pick-ups.
constexpr unsigned GROUND_MASK = Physics2D::ALL_LAYERS & ~(1u << GameLayer::Player | 1u << GameLayer::Enemy |
                                                           1u << GameLayer::Bullet | 1u << GameLayer::Items);

/// Steers the hero as a player in a hurry would: right and Z held all the way, a held (high) jump
/// from the ground when a pit or a wall comes up or he stops getting further. Caught in the air on a
/// step's edge, where he can neither fall nor jump, he backs off to the left for a moment first.
class HeroSteering {
public:
    void steer(KeyedFrontEnd& keys, int frame, GameObject& hero) {
        const Vec3 feet = hero.transform().position();
        if (frame == 0) run(keys);
        if (feet.x > m_furthest + PROGRESS) {
            m_furthest = feet.x;
            m_lastProgress = frame;
        }
        const PlayerController* controller = GameManager::Instance().playerController;
        const bool standing = controller && controller->feetContact > 0;
        const int stuck = frame - m_lastProgress;
        if (m_backingOff) {
            if (stuck < STUCK_FRAMES + BACK_OFF_FRAMES) return;
            keys.setKey(Key::Left, false);
            run(keys);
            m_backingOff = false;
            m_lastProgress = frame;
        } else if (stuck >= STUCK_FRAMES && !standing) {
            keys.setKey(Key::Right, false);
            keys.setKey(Key::Left, true);
            m_backingOff = true;
            return;
        }
        if (m_jumpHeld) {
            if (frame - m_jumpFrame < JUMP_HOLD) return;
            keys.setKey(Key::Space, false);
            m_jumpHeld = false;
        }
        const bool pitAhead =
            !Physics2D::raycast({feet.x + LOOK_AHEAD, feet.y + 0.1f}, {0, -1}, 1, GROUND_MASK);
        const bool wallAhead = static_cast<bool>(
            Physics2D::raycast({feet.x + HALF_WIDTH, feet.y + 0.3f}, {1, 0}, LOOK_AHEAD, GROUND_MASK));
        if (standing && (pitAhead || wallAhead || stuck >= WALL_FRAMES)) {
            keys.setKey(Key::Space, true);
            m_jumpHeld = true;
            m_jumpFrame = frame;
        }
    }

private:
    static constexpr int JUMP_HOLD = 20;       ///< frames the jump key stays down
    static constexpr int WALL_FRAMES = 3;      ///< frames without progress on the ground: jump
    static constexpr int STUCK_FRAMES = 20;    ///< frames without progress in the air: back off
    static constexpr int BACK_OFF_FRAMES = 10; ///< frames of running left
    static constexpr float PROGRESS = 0.05f;   ///< tiles
    static constexpr float HALF_WIDTH = 0.5f;  ///< tiles from his feet to his front, a little more
    // Tiles ahead of his feet: jumping sooner or later at the long pit of level 3 hits the platform over it.
    static constexpr float LOOK_AHEAD = 3;

    static void run(KeyedFrontEnd& keys) {
        keys.setKey(Key::Right, true);
        keys.setKey(Key::Z, true);
    }

    float m_furthest = 0;
    int m_lastProgress = 0;
    int m_jumpFrame = 0;
    bool m_jumpHeld = false;
    bool m_backingOff = false;
};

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
        HeroSteering steering;
        if (game->startLevel() == 0 || !game->waitForBanner()) {
            state.SkipWithError("the level never reached play");
            break;
        }
        double seconds = 0;
        int frame = 0;
        for (; frame < MAX_RUN_FRAMES && GameManager::Instance().player && heroX() < through; ++frame) {
            steering.steer(game->keys(), frame, *GameManager::Instance().player);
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
