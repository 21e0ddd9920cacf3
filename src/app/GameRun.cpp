#include "app/GameRun.hpp"

#include "app/AutoplayBot.hpp"
#include "app/LevelResult.hpp"
#include "app/MapWatch.hpp"

#include "ads/AdsSettings.hpp"
#include "config/Catalog.hpp"
#include "config/ControlBindings.hpp"
#include "config/GameManager.hpp"
#include "config/GameOptions.hpp"
#include "config/ProfilePreferences.hpp"
#include "config/StaticStrings.hpp"
#include "level/MapLoader.hpp"
#include "scenes/Scenes.hpp"
#include "screens/FrameRateOverlay.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/PlatformServices.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/ads/LocalAdOverlay.hpp"
#include "platform/ads/LocalAdvertising.hpp"
#include "platform/core/Random.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/input/TrackedFrontEnd.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlFrontEnd.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;

/// What stands in the way of writing `file` that a command line can get wrong; "" when nothing does.
std::string whyUnwritable(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "it is a folder";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::exists(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
    return {};
}

/// False, with a message naming the option, the file and the reason, when `file` cannot be written.
/// Other failures are found by the writer, which logs them.
bool mayWrite(const char* option, const std::string& file) {
    const std::string reason = whyUnwritable(file);
    if (reason.empty()) return true;
    std::fprintf(stderr, "hopland: %s %s: %s\n", option, file.c_str(), reason.c_str());
    return false;
}
} // namespace

GameRun::GameRun(const CommandLine& line) : m_line(line) {}

GameRun::~GameRun() {
    // The engine's objects go before the front ends and services they draw with.
    m_engine.reset();
}

int GameRun::run() {
    if (!setUp()) return 1;
    startFirstScene();
    const long long limit = m_line.frames.value_or(-1);
    if (m_window) return m_window->run(*m_engine, limit, [this] { return finish(); });
    for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
        if (m_engine->quitRequested()) break;
        m_engine->runFrame(HEADLESS_FRAME_SECONDS);
    }
    return finish();
}

int GameRun::finish() {
    printResult();
    const bool written = writeFiles();
    // The loader has already logged why the level could not be built.
    return m_result->loadError().empty() && written ? 0 : 1;
}

bool GameRun::setUp() {
    const auto seed = m_line.seed.value_or(
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::seed(seed);
    m_engine = std::make_unique<Engine>();
    if (!m_line.houseAdsUrl.empty()) AdsSettings::current().APIUrl = m_line.houseAdsUrl;
    installServices();
    return installFrontEnd();
}

void GameRun::installServices() {
    Services& services = m_engine->services();
    const std::filesystem::path prefs =
        m_line.prefsFile.empty() ? SqlitePreferences::defaultPath() : std::filesystem::path(m_line.prefsFile);
    auto store = std::make_unique<ProfilePreferences>(std::make_unique<SqlitePreferences>(prefs), 1);
    store->setProfile(m_line.profile.value_or(store->getInt(StaticStrings::PrefsProfile, 1)));
    services.preferences = std::move(store);
    if (m_line.headless) {
        services.audio = std::make_unique<HeadlessAudio>();
        services.device = std::make_unique<HeadlessDevice>();
    } else {
        services.audio = std::make_unique<SdlAudio>();
        services.device = PlatformServices::windowDevice();
    }
    services.advertising = std::make_unique<LocalAdvertising>();
    LocalAdOverlay::setWords([](const std::string& english) { return Catalog::text(english); });
    services.web = PlatformServices::webRequests();
}

bool GameRun::installFrontEnd() {
    if (m_line.headless) {
        m_headless = std::make_unique<HeadlessFrontEnd>(1216, 704, !m_line.screenshotFile.empty());
        m_frontEnd = m_headless.get();
    } else {
        m_window = std::make_unique<SdlFrontEnd>();
        if (!m_window->isOpen()) {
            std::fprintf(stderr, "hopland: no window could be opened (see the log above); try --headless\n");
            return false;
        }
        m_frontEnd = m_window.get();
    }
    if (m_line.bot) {
        m_bot = m_line.novice ? std::make_unique<AutoplayBot>(*m_frontEnd, m_line.seed.value_or(0))
                              : std::make_unique<AutoplayBot>(*m_frontEnd);
        m_frontEnd = m_bot.get();
    }
    m_engine->setFrontEnd(m_frontEnd);
    if (!m_line.inputFile.empty() || !m_line.recordFile.empty()) {
        m_tracked = std::make_unique<TrackedFrontEnd>(*m_frontEnd);
        if (!m_line.inputFile.empty()) {
            std::string error;
            auto track = InputTrack::load(m_line.inputFile, error);
            if (!track) {
                std::fprintf(stderr, "hopland: %s\n", error.c_str());
                return false;
            }
            m_tracked->play(std::move(*track));
        }
        if (!m_line.recordFile.empty()) m_tracked->record();
        m_frontEnd = m_tracked.get();
    }
    return true;
}

void GameRun::startFirstScene() {
    defineAllTemplates();
    SceneManager& scenes = m_engine->scenes();
    Scenes::registerAll(scenes);
    const bool playLevel = m_line.level.has_value() || !m_line.mapFile.empty();
    scenes.setOnSceneUnloaded([] { GameManager::Instance().clearSceneReferences(); });
    GameManager& game = GameManager::Instance();
    game.CurrentLevel = m_line.level.value_or(1);
    // A run that skips the menu skips its title too: leaving the level opens the level selection.
    if (playLevel) game.firstStart = false;
    if (!m_line.mapFile.empty()) MapLoader::overrideMapFile(m_line.mapFile);
    m_result = &LevelResult::create(!playLevel);
    FrameRateOverlay::create(m_line.showFps);
    if (m_line.watch) MapWatch::create(m_line.mapFile);
    GameOptions().applySaved();
    ControlBindings().applySaved();
    chooseLanguage();
    scenes.loadScene(Scenes::first(playLevel));
    // The first scene is built at the end of a frame; run one empty frame so that play starts at frame 0,
    // and the input track's frame 0 with it.
    m_engine->runFrame(0);
    m_engine->setFrontEnd(m_frontEnd);
}

void GameRun::chooseLanguage() const {
    // Headless runs read the same texts on every machine, whatever its locale.
    if (!m_line.language.empty())
        GameOptions::useLanguage(m_line.language);
    else if (m_line.headless)
        GameOptions::useLanguage(Catalog::languages().front());
    else
        GameOptions::useLanguage(GameOptions().languageInUse());
}

void GameRun::printResult() const {
    // The first frame only built the scene; play is counted from the next one.
    if (m_result && m_result->played())
        std::printf("%s\n", m_result->line(m_engine->time().frameCount - 1).c_str());
    // Before any message about the files, on a terminal that shows both streams.
    std::fflush(stdout);
}

bool GameRun::writeFiles() const {
    const bool screenshot =
        m_line.screenshotFile.empty() || (mayWrite("--screenshot", m_line.screenshotFile) &&
                                          m_headless->saveScreenshot(m_line.screenshotFile));
    const bool recording = m_line.recordFile.empty() || (mayWrite("--record", m_line.recordFile) &&
                                                         m_tracked->recorded().save(m_line.recordFile));
    return screenshot && recording;
}
