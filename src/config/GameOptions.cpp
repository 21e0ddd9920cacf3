#include "config/GameOptions.hpp"

#include "audio/GameMusicManager.hpp"
#include "audio/SoundVolumes.hpp"
#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/prefs/Preferences.hpp"

#include <algorithm>
#include <string>

namespace {

// Turns a percentage into a fraction: 45 gives 0.45. The cast comes before the division because
// whole-number division would give 0 for everything below 100.
float share(int percent) {
    return static_cast<float>(percent) / GameOptions::FULL_VOLUME;
}

void applyMusicVolume(int percent) {
    SoundVolumes::setMusic(share(percent));
    // The shared volume above is set even while no music manager exists; a present one is told as
    // well.
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->SetMusicVolume(share(percent));
}

std::string systemLanguage() {
    const Device* device = Engine::exists() ? Engine::instance().services().device.get() : nullptr;
    return Catalog::languageOfLocale(device ? device->locale() : std::string());
}

void applyGameSpeed(int percent) {
    if (Engine::exists()) Time::setGameSpeed(share(percent));
}

void applyFullScreen(bool fullScreen) {
    if (!Engine::exists()) return;
    if (Device* device = Engine::instance().services().device.get()) device->setFullScreen(fullScreen);
}

} // namespace

// The pointer is fetched once and not owned. An object built before the engine exists keeps a null
// store and works on defaults.
GameOptions::GameOptions()
    : m_store(Engine::exists() ? Engine::instance().services().preferences.get() : nullptr) {}

int GameOptions::musicVolume() {
    return readPercent(StaticStrings::PrefsMusicVolume);
}

void GameOptions::setMusicVolume(int percent) {
    // Clamping comes first so that the stored and the applied value agree: 130 is saved as 100 and
    // played at 1.0.
    percent = std::clamp(percent, 0, FULL_VOLUME);
    write(StaticStrings::PrefsMusicVolume, percent);
    applyMusicVolume(percent);
}

int GameOptions::effectsVolume() {
    return readPercent(StaticStrings::PrefsEffectsVolume);
}

void GameOptions::setEffectsVolume(int percent) {
    percent = std::clamp(percent, 0, FULL_VOLUME);
    write(StaticStrings::PrefsEffectsVolume, percent);
    SoundVolumes::setEffects(share(percent));
}

bool GameOptions::fullScreen() {
    return readSwitch(StaticStrings::PrefsFullScreen, false);
}

bool GameOptions::fullScreenNow() {
    const Device* device = Engine::exists() ? Engine::instance().services().device.get() : nullptr;
    return device ? device->fullScreen() : fullScreen();
}

void GameOptions::setFullScreen(bool fullScreen) {
    write(StaticStrings::PrefsFullScreen, fullScreen ? 1 : 0);
    applyFullScreen(fullScreen);
}

OnScreenControls GameOptions::onScreenControls() {
    return static_cast<OnScreenControls>(readChoice(StaticStrings::PrefsOnScreenControls,
                                                    static_cast<int>(OnScreenControls::Always),
                                                    static_cast<int>(OnScreenControls::Automatic)));
}

void GameOptions::setOnScreenControls(OnScreenControls when) {
    write(StaticStrings::PrefsOnScreenControls, static_cast<int>(when));
}

int GameOptions::gameSpeed() {
    if (!m_store || !m_store->hasKey(StaticStrings::PrefsGameSpeed)) return GAME_SPEEDS[0];
    const int percent = m_store->getInt(StaticStrings::PrefsGameSpeed, -1);
    if (std::find(std::begin(GAME_SPEEDS), std::end(GAME_SPEEDS), percent) != std::end(GAME_SPEEDS))
        return percent;
    Log::debug("Options: ignoring unusable value \"" + m_store->getString(StaticStrings::PrefsGameSpeed) +
               "\" of key " + StaticStrings::PrefsGameSpeed);
    return GAME_SPEEDS[0];
}

void GameOptions::setGameSpeed(int percent) {
    if (std::find(std::begin(GAME_SPEEDS), std::end(GAME_SPEEDS), percent) == std::end(GAME_SPEEDS)) return;
    write(StaticStrings::PrefsGameSpeed, percent);
    applyGameSpeed(percent);
}

bool GameOptions::keepPowerAfterHit() {
    return readSwitch(StaticStrings::PrefsKeepPower, false);
}

void GameOptions::setKeepPowerAfterHit(bool keep) {
    write(StaticStrings::PrefsKeepPower, keep ? 1 : 0);
}

std::string GameOptions::language() {
    if (!m_store || !m_store->hasKey(StaticStrings::PrefsLanguage)) return {};
    std::string code = m_store->getString(StaticStrings::PrefsLanguage, "");
    if (code.empty() || Catalog::isLanguage(code)) return code;
    Log::debug("Options: ignoring unknown language \"" + code + "\" of key " + StaticStrings::PrefsLanguage);
    return {};
}

void GameOptions::setLanguage(const std::string& code) {
    if (m_store)
        m_store->setString(StaticStrings::PrefsLanguage, code);
    else
        Log::debug("Options: no preference store, " + StaticStrings::PrefsLanguage + " not saved");
    useLanguage(code.empty() ? systemLanguage() : code);
}

void GameOptions::useLanguage(const std::string& code) {
    Catalog::setLanguage(code);
    if (!Engine::exists()) return;
    if (Device* device = Engine::instance().services().device.get())
        device->setPageText("turn-text", Catalog::text(StaticStrings::turnDeviceText));
}

std::string GameOptions::languageInUse() {
    const std::string chosen = language();
    return chosen.empty() ? systemLanguage() : chosen;
}

void GameOptions::applySaved() {
    applyMusicVolume(musicVolume());
    SoundVolumes::setEffects(share(effectsVolume()));
    applyFullScreen(fullScreen());
    applyGameSpeed(gameSpeed());
}

int GameOptions::readPercent(std::string_view key) {
    if (!m_store || !m_store->hasKey(key)) return FULL_VOLUME;
    // The fallback of -1 lies outside 0 to 100, so a value that cannot be read as a number fails
    // the range check too.
    const int percent = m_store->getInt(key, -1);
    if (percent >= 0 && percent <= FULL_VOLUME) return percent;
    Log::debug("Options: ignoring unusable value \"" + m_store->getString(key, std::to_string(percent)) +
               "\" of key " + std::string(key));
    return FULL_VOLUME;
}

bool GameOptions::readSwitch(std::string_view key, bool fallback) {
    return readChoice(key, 1, fallback ? 1 : 0) == 1;
}

int GameOptions::readChoice(std::string_view key, int last, int fallback) {
    if (!m_store || !m_store->hasKey(key)) return fallback;
    const int value = m_store->getInt(key, -1);
    if (value >= 0 && value <= last) return value;
    Log::debug("Options: ignoring unusable value \"" + m_store->getString(key, std::to_string(value)) +
               "\" of key " + std::string(key));
    return fallback;
}

void GameOptions::write(std::string_view key, int value) {
    if (m_store)
        m_store->setInt(key, value);
    else
        Log::debug("Options: no preference store, " + std::string(key) + " not saved");
}
