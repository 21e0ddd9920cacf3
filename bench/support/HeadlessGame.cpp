#include "support/HeadlessGame.hpp"

#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "player/PlayerController.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/Scenes.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/ads/LocalAdvertising.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/net/CurlWebRequests.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <filesystem>
#include <fstream>

namespace {
constexpr unsigned long long SEED = 6;
/// The scene is built at the end of the request's frame and the loader runs in the next one.
constexpr int MAX_LOAD_FRAMES = 10;
/// The level-start banner freezes play for about 180 frames.
constexpr int MAX_BANNER_FRAMES = 600;
} // namespace

HeadlessGame::HeadlessGame(int level, const std::string& prefsName, Steering steering) {
    Random::seed(SEED);
    GameManager::restoreDefaults();
    GameManager::Instance().CurrentLevel = level;
    Services& services = m_engine.services();
    const std::filesystem::path prefs = std::filesystem::path(HOPLAND_BINARY_DIR) / prefsName;
    std::filesystem::remove(prefs);
    services.preferences = std::make_unique<SqlitePreferences>(prefs);
    services.audio = std::make_unique<HeadlessAudio>();
    services.device = std::make_unique<HeadlessDevice>();
    services.advertising = std::make_unique<LocalAdvertising>();
    services.web = std::make_unique<CurlWebRequests>();
    m_engine.setFrontEnd(steering == Steering::Bot ? static_cast<FrontEnd*>(&m_timedBot) : &m_headless);
    // The templates' layer matrix lives in this engine's physics world.
    defineAllTemplates();
    Scenes::registerAll(m_engine.scenes());
    m_engine.scenes().setOnSceneUnloaded([] { GameManager::Instance().clearSceneReferences(); });
}

int HeadlessGame::startLevel() {
    m_engine.scenes().loadScene(GameScene::NAME);
    // The scene is built in a frame of no time, as the program's first frame.
    m_engine.runFrame(0);
    for (int frame = 1; frame <= MAX_LOAD_FRAMES; ++frame) {
        m_engine.runFrame(FRAME_SECONDS);
        if (mapLoaded()) return frame;
    }
    return 0;
}

bool HeadlessGame::waitForBanner() {
    // The flag is tested before each frame, so a level already in play costs no frame.
    for (int frame = 0; frame < MAX_BANNER_FRAMES && !GameManager::Instance().gameStarted; ++frame)
        m_engine.runFrame(FRAME_SECONDS);
    return playing();
}

bool HeadlessGame::playing() {
    const GameObject* hero = GameManager::Instance().player;
    if (!GameManager::Instance().gameStarted || !hero) return false;
    const auto* controller = hero->getComponent<PlayerController>();
    return !controller || !controller->isLevelFinished();
}

void HeadlessGame::TimedBot::pollEvents(Engine& engine) {
    const Clock::time_point start = Clock::now();
    bot.pollEvents(engine);
    seconds += secondsSince(start);
}

float HeadlessGame::heroX() {
    GameObject* hero = GameManager::Instance().player;
    return hero ? hero->transform().position().x : 0;
}

double HeadlessGame::secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double HeadlessGame::peakMemoryMiB() {
    // The wanted line gives kB after a six-character label: 204800 becomes 200 MiB. stod skips the
    // blanks before the number and stops at the unit.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool HeadlessGame::mapLoaded() {
    // No Map object, or one without a loader, counts as not loaded, so startLevel simply runs
    // another frame.
    GameObject* map = GameObject::find("Map");
    MapLoader* loader = map ? map->getComponent<MapLoader>() : nullptr;
    return loader && loader->mapLoaded();
}
