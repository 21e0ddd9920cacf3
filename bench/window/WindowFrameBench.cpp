// The game in a real window drawn by SDL's software renderer, with a sound device, on the shipped level
// with the most objects: the time of each frame while the autoplay bot plays it (input, play, sound,
// drawing and the present; no pacing). Needs a display; scripts/bench_window.py gives it a virtual one
// and the dummy sound device.

#include "app/AutoplayBot.hpp"
#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/ads/LocalAdvertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/PlatformServices.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlFrontEnd.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

constexpr int BUSY_LEVEL = 37; ///< 123 objects, the most of any shipped map
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int MAX_START_FRAMES = 600; ///< the load and the level-start banner
constexpr int PLAY_FRAMES = 900;
constexpr unsigned long long SEED = 6;

using Clock = std::chrono::steady_clock;

/// The windowed game's engine and services, as `hopland --level N --bot` has them.
class WindowGame {
public:
    WindowGame() {
        Random::seed(SEED);
        GameManager::restoreDefaults();
        GameManager::Instance().CurrentLevel = BUSY_LEVEL;
        Services& services = m_engine.services();
        const std::filesystem::path prefs =
            std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-window-prefs.db";
        std::filesystem::remove(prefs);
        services.preferences = std::make_unique<SqlitePreferences>(prefs);
        services.audio = std::make_unique<SdlAudio>();
        services.device = PlatformServices::windowDevice();
        services.advertising = std::make_unique<LocalAdvertising>();
        services.web = PlatformServices::webRequests();
        m_engine.setFrontEnd(&m_bot);
        defineAllTemplates();
        Scenes::registerAll(m_engine.scenes());
        m_engine.scenes().setOnSceneUnloaded([] { GameManager::Instance().clearSceneReferences(); });
    }
    bool open() const { return m_window.isOpen(); }

    /// Loads the level and runs its banner out; false if play never started.
    bool startPlay() {
        m_engine.scenes().loadScene(GameScene::NAME);
        m_engine.runFrame(0);
        for (int frame = 0; frame < MAX_START_FRAMES && !GameManager::Instance().gameStarted; ++frame)
            m_engine.runFrame(FRAME_SECONDS);
        return GameManager::Instance().gameStarted;
    }

    /// Seconds of one frame.
    double frame() {
        const Clock::time_point start = Clock::now();
        m_engine.runFrame(FRAME_SECONDS);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    // Declared first so that they outlive the engine's objects, which they draw.
    SdlFrontEnd m_window;
    AutoplayBot m_bot{m_window};
    Engine m_engine;
};

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void BM_WindowedFrame(benchmark::State& state) {
    Log::setQuiet(true);
    std::vector<double> frames;
    for (auto _ : state) {
        WindowGame game;
        if (!game.open()) {
            state.SkipWithError("no window (no display?)");
            return;
        }
        if (!game.startPlay()) {
            state.SkipWithError("the level never reached play");
            return;
        }
        double seconds = 0;
        for (int frame = 0; frame < PLAY_FRAMES; ++frame) {
            frames.push_back(game.frame());
            seconds += frames.back();
        }
        state.SetIterationTime(seconds / PLAY_FRAMES);
    }
    state.counters["level"] = BUSY_LEVEL;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_us"] = percentile(frames, 0.5) * 1e6;
    state.counters["p99_us"] = percentile(frames, 0.99) * 1e6;
    state.counters["worst_us"] = percentile(frames, 1.0) * 1e6;
}
BENCHMARK(BM_WindowedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // The software renderer, whatever the machine offers, and the window's pixels handed to the display
    // as they are (SDL would otherwise upload them through OpenGL): the figure is the game's drawing,
    // not a GPU's or its emulation's.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
