#pragma once

#include "config/StaticStrings.hpp"

#include <optional>
#include <string>
#include <string_view>

class GameManager;
class Preferences;

/// The hero's power level carried from a finished level, stored under `PrefsPlayerState` as the
/// power level, ";" and the level number ("3;12").
struct PlayerState {
    int powerLevel = 1;
    int level = 1;

    bool operator==(const PlayerState&) const = default;
};

/// What the level finish found and saved; the level-complete screen shows it.
struct LevelFinishResult {
    int stars = 1;
    bool newHighScore = false;
    /// The best score stored before this finish.
    int previousBest = 0;
};

/// Everything the game remembers between runs, read and written in the preference store's formats.
/// A stored value that cannot be what the game writes (a negative coin count, STARS7 = 9,
/// PLAYER_STATE "abc") reads as missing, with a debug line naming the key and the value.
/// Without a store, reads give the missing values and writes are dropped.
class SavedProgress {
public:
    /// Uses the running engine's preference store.
    SavedProgress();
    explicit SavedProgress(Preferences* store) : m_store(store) {}

    /// A per-level key: the prefix followed directly by the level number ("STARS7").
    static std::string levelKey(std::string_view prefix, int level);
    /// Stars for a final score against the level's obtainable points, in single precision:
    /// 1 below 60 %, 2 from 60 %, 3 from 75 %.
    static int starsFor(int score, int maxScore);
    static std::string formatPlayerState(PlayerState state);
    /// The power state in `text`, or nothing unless it is a power level 1 to 3, ";", a level from 1.
    static std::optional<PlayerState> parsePlayerState(std::string_view text);

    int coins();
    void setCoins(int coins);
    int bestScore(int level);
    /// Stars of the level's best score, 0 when none.
    int stars(int level);
    bool isLevelUnlocked(int level);
    void unlockLevel(int level);
    int maxUnlockedLevel();

    std::optional<PlayerState> playerState();
    void setPlayerState(PlayerState state);
    /// A death clears the power state so that the next attempt starts small.
    void clearPlayerState();
    /// Power level the hero starts level `currentLevel` with when no checkpoint was reached:
    /// the saved one when saved at most one level back, else 1 (small).
    int startPowerLevel(int currentLevel);

    /// Saves the end of the level `game.CurrentLevel` with the hero's power level, in the finish's order:
    /// best score and stars (only when beaten), highest unlocked level, next level's mark, coins, power
    /// state.
    LevelFinishResult saveLevelFinish(const GameManager& game, int powerLevel);
    /// A beaten boss other than the last unlocks the first level of the next world.
    void unlockNextWorld(int level);
    bool isLevelPlayable(int level, bool unlockAllLevels = StaticStrings::UnlockAllLevels);

    bool isSoundSwitchedOff();
    /// Flips the menu's sound switch; returns true when the sound is now off.
    bool toggleSoundSwitch();

    bool rateWasDone();
    void setRateWasDone();
    /// Counts one level completion towards the rate offer; returns true when the dialog is due now.
    /// Nothing is counted once the player has rated or refused, or while the dialog is disabled.
    bool countCompletionForRateDialog(bool rateDialogEnabled = StaticStrings::EnableRateDialog);

    /// Forgets the progress: coins, every level's best score, stars and unlocked mark, the highest
    /// unlocked level and the power state go back to their missing values. The sound switch, the
    /// notices and the options stay.
    void resetProgress();

    /// The level's fastest finish in game milliseconds (0: none yet), under `PrefsBestTime` + L.
    int bestTime(int level);
    /// Keeps `milliseconds` as the level's best time when there is none or it is faster; true then.
    bool saveBestTime(int level, int milliseconds);
    /// A time as minutes, seconds and tenths: "1:05.3".
    static std::string timeText(int milliseconds);

    /// True when the cookies notice is to be shown now; it is then recorded as shown at once.
    bool cookiesNoticeDueNow(bool showCookiesDialog = StaticStrings::showCookiesDialog);

private:
    int readInt(std::string_view key, int min, int max);
    int readAnyInt(std::string_view key);
    std::string readString(std::string_view key);
    void writeInt(std::string_view key, int value);
    void writeString(std::string_view key, std::string_view value);
    bool canWrite(std::string_view key);
    void reportMalformed(std::string_view key, std::string_view value);

    Preferences* m_store;
};
