#include "config/SavedProgress.hpp"

#include "config/GameManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/prefs/Preferences.hpp"

#include <charconv>
#include <climits>

namespace {

// With 80 levels this makes four worlds, starting at levels 1, 21, 41 and 61.
constexpr int LEVELS_PER_WORLD = 20;
constexpr int MAX_STARS = 3;
constexpr int MAX_POWER_LEVEL = 3;

/// The whole of `text` as a decimal integer, or nothing.
std::optional<int> parseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so "12x" leaves stop short of end
    // and is refused. Leading spaces and a plus sign are refused as well, and a number too large
    // for int sets the error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

SavedProgress::SavedProgress()
    : m_store(Engine::exists() ? Engine::instance().services().preferences.get() : nullptr) {}

std::string SavedProgress::levelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}

// With maxScore 1000 the limits are 600 and 750: 599 gives 1 star, 600 gives 2 and 750 gives 3. A
// maxScore of 0 with a score of 0 passes both tests and gives 3.
int SavedProgress::starsFor(int score, int maxScore) {
    const float m = static_cast<float>(maxScore);
    const float s = static_cast<float>(score);
    if (m * 6.0f / 10.0f > s) return 1;
    if (m * 7.5f / 10.0f > s) return 2;
    return 3;
}

std::string SavedProgress::formatPlayerState(PlayerState state) {
    return std::to_string(state.powerLevel) + ";" + std::to_string(state.level);
}

// Splits at the first separator, so "3;12" gives power 3 and level 12, while "3;12;1" fails
// because "12;1" is not a whole number. The format must stay in step with formatPlayerState.
std::optional<PlayerState> SavedProgress::parsePlayerState(std::string_view text) {
    const auto separator = text.find(';');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto power = parseDecimal(text.substr(0, separator));
    const auto level = parseDecimal(text.substr(separator + 1));
    if (!power || !level || *power < 1 || *power > MAX_POWER_LEVEL || *level < 1) return std::nullopt;
    return PlayerState{*power, *level};
}

int SavedProgress::coins() {
    return readInt(StaticStrings::PrefsCoins, 0, INT_MAX);
}

void SavedProgress::setCoins(int coins) {
    writeInt(StaticStrings::PrefsCoins, coins);
}

int SavedProgress::bestScore(int level) {
    return readInt(levelKey(StaticStrings::PrefsPoints, level), 0, INT_MAX);
}

int SavedProgress::stars(int level) {
    return readInt(levelKey(StaticStrings::PrefsStars, level), 0, MAX_STARS);
}

bool SavedProgress::isLevelUnlocked(int level) {
    return readAnyInt(levelKey(StaticStrings::PrefsUnlockedLevels, level)) != 0;
}

void SavedProgress::unlockLevel(int level) {
    writeInt(levelKey(StaticStrings::PrefsUnlockedLevels, level), 1);
}

int SavedProgress::maxUnlockedLevel() {
    return readInt(StaticStrings::PrefsMaxUnlockedLvl, 0, StaticStrings::LevelsCount);
}

std::optional<PlayerState> SavedProgress::playerState() {
    const std::string text = readString(StaticStrings::PrefsPlayerState);
    // No text means no saved state, which is normal and needs no debug line here.
    if (text.empty()) return std::nullopt;
    auto state = parsePlayerState(text);
    if (!state) reportMalformed(StaticStrings::PrefsPlayerState, text);
    return state;
}

void SavedProgress::setPlayerState(PlayerState state) {
    writeString(StaticStrings::PrefsPlayerState, formatPlayerState(state));
}

void SavedProgress::clearPlayerState() {
    writeString(StaticStrings::PrefsPlayerState, "");
}

// A state saved at level 12 still counts on level 13 but not on 14. There is no lower limit, so
// replaying level 5 also uses it.
int SavedProgress::startPowerLevel(int currentLevel) {
    const auto state = playerState();
    // In 64 bits so that a stored level of INT_MAX cannot overflow the comparison.
    if (!state || static_cast<long long>(currentLevel) > static_cast<long long>(state->level) + 1) return 1;
    return state->powerLevel;
}

LevelFinishResult SavedProgress::saveLevelFinish(const GameManager& game, int powerLevel) {
    const int level = game.CurrentLevel;
    LevelFinishResult result;
    // Read before the writes below, which may replace this score.
    result.previousBest = bestScore(level);
    result.stars = starsFor(game.score, game.maxScore);
    // An equal score is not a new best. Stars are written only together with the score, so the
    // stored stars belong to the stored best.
    result.newHighScore = game.score > result.previousBest;
    if (result.newHighScore) {
        writeInt(levelKey(StaticStrings::PrefsPoints, level), game.score);
        writeInt(levelKey(StaticStrings::PrefsStars, level), result.stars);
    }
    // The highest unlocked level only rises, and never past LevelsCount. After level 80 it stays
    // at 80, but the mark for 81 is still written.
    const int next = level + 1;
    if (next > maxUnlockedLevel() && next <= StaticStrings::LevelsCount)
        writeInt(StaticStrings::PrefsMaxUnlockedLvl, next);
    unlockLevel(next);
    setCoins(game.coins);
    setPlayerState({powerLevel, level});
    return result;
}

void SavedProgress::unlockNextWorld(int level) {
    // The whole-number division finds the world: level 20 gives 20 * 0 + 20 + 1 = 21, and level 40
    // gives 20 * 1 + 20 + 1 = 41.
    unlockLevel(LEVELS_PER_WORLD * ((level - 1) / LEVELS_PER_WORLD) + LEVELS_PER_WORLD + 1);
}

bool SavedProgress::isLevelPlayable(int level, bool unlockAllLevels) {
    return level < 2 || isLevelUnlocked(level) || unlockAllLevels;
}

// The stored number means "off" when it is 1 or more, despite the key's name. A missing key reads
// as 0, so the sound starts switched on.
bool SavedProgress::isSoundSwitchedOff() {
    return readInt(StaticStrings::PrefsPlayerSoundEnabled, 0, INT_MAX) >= 1;
}

bool SavedProgress::toggleSoundSwitch() {
    const bool switchedOff = !isSoundSwitchedOff();
    writeInt(StaticStrings::PrefsPlayerSoundEnabled, switchedOff ? 1 : 0);
    return switchedOff;
}

bool SavedProgress::rateWasDone() {
    return readAnyInt(StaticStrings::PrefsRateWasDone) != 0;
}

void SavedProgress::setRateWasDone() {
    writeInt(StaticStrings::PrefsRateWasDone, 1);
}

bool SavedProgress::countCompletionForRateDialog(bool rateDialogEnabled) {
    if (rateWasDone() || !rateDialogEnabled) return false;
    const int every = StaticStrings::ShowRateDialogEvery;
    // The counter runs from 0 to every - 1. With every at 5, a stored 4 makes this the fifth
    // completion: 0 is written back and the result is true.
    const int count = readInt(StaticStrings::PrefsRateDialog, 0, every - 1);
    writeInt(StaticStrings::PrefsRateDialog, (count + 1) % every);
    return count + 1 == every;
}

bool SavedProgress::cookiesNoticeDueNow(bool showCookiesDialog) {
    if (!showCookiesDialog || readAnyInt(StaticStrings::PrefsCookiesDialogDisplayed) != 0) return false;
    // Recorded before the caller shows anything, so a second call returns false as long as the
    // write reached a store.
    writeInt(StaticStrings::PrefsCookiesDialogDisplayed, 1);
    return true;
}

void SavedProgress::resetProgress() {
    setCoins(0);
    // The last level's finish marks the level after it, so that key is cleared too.
    for (int level = 1; level <= StaticStrings::LevelsCount + 1; ++level)
        for (const std::string* prefix :
             {&StaticStrings::PrefsPoints, &StaticStrings::PrefsStars, &StaticStrings::PrefsUnlockedLevels,
              &StaticStrings::PrefsBestTime}) {
            const std::string key = levelKey(*prefix, level);
            if (m_store && m_store->hasKey(key)) writeInt(key, 0);
        }
    writeInt(StaticStrings::PrefsMaxUnlockedLvl, 0);
    clearPlayerState();
}

// A value outside the range gives 0, not the nearest limit. The callers here all use ranges that
// include 0. A non-integer has already become 0 in readAnyInt, so it is not reported twice.
int SavedProgress::readInt(std::string_view key, int min, int max) {
    const int value = readAnyInt(key);
    if (value >= min && value <= max) return value;
    reportMalformed(key, std::to_string(value));
    return 0;
}

int SavedProgress::readAnyInt(std::string_view key) {
    if (!m_store) return 0;
    const int value = m_store->getInt(key, 0);
    // A key that reads back each fallback holds something other than an integer.
    if (value == 0 && m_store->hasKey(key) && m_store->getInt(key, 1) == 1) {
        reportMalformed(key, m_store->getString(key));
        return 0;
    }
    return value;
}

std::string SavedProgress::readString(std::string_view key) {
    if (!m_store) return "";
    std::string text = m_store->getString(key);
    // A key that reads back each fallback holds something other than a text.
    if (text.empty() && m_store->hasKey(key) && m_store->getString(key, "-") == "-")
        reportMalformed(key, std::to_string(m_store->getInt(key)));
    return text;
}

void SavedProgress::writeInt(std::string_view key, int value) {
    if (canWrite(key)) m_store->setInt(key, value);
}

void SavedProgress::writeString(std::string_view key, std::string_view value) {
    if (canWrite(key)) m_store->setString(key, value);
}

// Both write helpers ask here first, so the debug line for a dropped write names the key.
bool SavedProgress::canWrite(std::string_view key) {
    if (!m_store) Log::debug("Saved progress: no preference store, " + std::string(key) + " not saved");
    return m_store != nullptr;
}

void SavedProgress::reportMalformed(std::string_view key, std::string_view value) {
    Log::debug("Saved progress: ignoring malformed value \"" + std::string(value) + "\" of key " +
               std::string(key));
}

int SavedProgress::bestTime(int level) {
    return readInt(levelKey(StaticStrings::PrefsBestTime, level), 0, INT_MAX);
}

bool SavedProgress::saveBestTime(int level, int milliseconds) {
    if (milliseconds <= 0) return false;
    const int best = bestTime(level);
    if (best != 0 && best <= milliseconds) return false;
    writeInt(levelKey(StaticStrings::PrefsBestTime, level), milliseconds);
    return true;
}

std::string SavedProgress::timeText(int milliseconds) {
    const int tenths = milliseconds / 100;
    const int seconds = tenths / 10 % 60;
    return std::to_string(tenths / 600) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds) + "." +
           std::to_string(tenths % 10);
}
