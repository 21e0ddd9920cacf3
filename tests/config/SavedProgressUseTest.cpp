#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/SavedProgressFixture.hpp"
#include "platform/core/Engine.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

/// Passes everything to a real store and lists the writes in their order.
class WriteRecorder final : public Preferences {
public:
    // Keeps a reference and owns nothing, so the wrapped store has to outlive the recorder.
    explicit WriteRecorder(Preferences& store) : m_store(store) {}

    int getInt(std::string_view key, int fallback) override { return m_store.getInt(key, fallback); }
    void setInt(std::string_view key, int value) override {
        // Numbers and texts are noted in the same KEY=value form, so one list shows the order
        // across both kinds of write.
        writes.push_back(std::string(key) + "=" + std::to_string(value));
        m_store.setInt(key, value);
    }
    std::string getString(std::string_view key, std::string_view fallback) override {
        return m_store.getString(key, fallback);
    }
    void setString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key) + "=" + std::string(value));
        m_store.setString(key, value);
    }
    bool hasKey(std::string_view key) override { return m_store.hasKey(key); }
    std::vector<std::pair<std::string, std::string>> entries() override { return m_store.entries(); }

    std::vector<std::string> writes;

private:
    Preferences& m_store;
};

class LevelFinishSave : public SavedProgressTest {
protected:
    void SetUp() override { GameManager::restoreDefaults(); }
    void TearDown() override { GameManager::restoreDefaults(); }

    // Overwrites the inputs of a finish on every call, including coins, which fall back to 0 when
    // left out. The store is not reset, so repeated calls act like successive runs of one player.
    LevelFinishResult finish(int level, int score, int maxScore, int powerLevel = 1, int coins = 0) {
        GameManager& game = GameManager::Instance();
        game.CurrentLevel = level;
        game.score = score;
        game.maxScore = maxScore;
        game.coins = coins;
        return progress().saveLevelFinish(game, powerLevel);
    }
};

} // namespace

// With 900 of 1000 the run passes the 75 % mark of 750 and earns three stars. The unlock entries
// name the next level, 12 + 1 = 13, while the power state names the level just finished.
TEST_F(LevelFinishSave, WritesEveryEntryInTheFinishOrder) {
    WriteRecorder recorder(*store);
    GameManager& game = GameManager::Instance();
    game.CurrentLevel = 12;
    game.score = 900;
    game.maxScore = 1000;
    game.coins = 41;

    const LevelFinishResult result = SavedProgress(&recorder).saveLevelFinish(game, 3);

    EXPECT_EQ(recorder.writes,
              (std::vector<std::string>{"POINTS12=900", "STARS12=3", "MAX_UNLOCKED_LVL=13",
                                        "UNLOCKED_LEVELS13=1", "COINS=41", "PLAYER_STATE=3;12"}));
    EXPECT_EQ(result.stars, 3);
    EXPECT_TRUE(result.newHighScore);
    EXPECT_EQ(result.previousBest, 0);
}

// An equal score is not a new best, so the second 600 changes nothing. The result still reports
// the best from before the save: 600 on both the second and third runs.
TEST_F(LevelFinishSave, OnlyAStrictlyBetterScoreReplacesTheBestAndItsStars) {
    LevelFinishResult first = finish(3, 600, 1000);
    EXPECT_TRUE(first.newHighScore);
    EXPECT_EQ(store->getInt("POINTS3"), 600);
    EXPECT_EQ(store->getInt("STARS3"), 2);

    LevelFinishResult again = finish(3, 600, 1000);
    EXPECT_FALSE(again.newHighScore);
    EXPECT_EQ(again.previousBest, 600);
    EXPECT_EQ(store->getInt("STARS3"), 2);

    LevelFinishResult better = finish(3, 750, 1000);
    EXPECT_TRUE(better.newHighScore);
    EXPECT_EQ(better.previousBest, 600);
    EXPECT_EQ(store->getInt("POINTS3"), 750);
    EXPECT_EQ(store->getInt("STARS3"), 3);
}

// Stars are stored together with the best score, not as a best of their own. Here 500 of 500 earns
// three stars for the run, but 500 is below 600, so the stored two stay.
TEST_F(LevelFinishSave, ALowerScoreWorthMoreStarsLeavesTheStoredStars) {
    finish(4, 600, 1000);
    LevelFinishResult lower = finish(4, 500, 500);
    EXPECT_EQ(lower.stars, 3);
    EXPECT_FALSE(lower.newHighScore);
    EXPECT_EQ(store->getInt("POINTS4"), 600);
    EXPECT_EQ(store->getInt("STARS4"), 2);
}

// A missing best reads as 0, and 0 is not greater than 0, so no score or stars are written. The
// next level is unlocked all the same.
TEST_F(LevelFinishSave, AZeroScoreOnAFreshStoreWritesNoBestScore) {
    finish(2, 0, 1000);
    EXPECT_FALSE(store->hasKey("POINTS2"));
    EXPECT_FALSE(store->hasKey("STARS2"));
    EXPECT_EQ(store->getInt("UNLOCKED_LEVELS3"), 1);
}

// Finishing level 3 after level 9 would suggest 4, which is below the stored 10, so the maximum
// stays. The flag for level 4 is still written.
TEST_F(LevelFinishSave, TheHighestUnlockedLevelOnlyGrows) {
    finish(9, 500, 1000);
    EXPECT_EQ(store->getInt("MAX_UNLOCKED_LVL"), 10);
    finish(3, 500, 1000);
    EXPECT_EQ(store->getInt("MAX_UNLOCKED_LVL"), 10);
    EXPECT_EQ(store->getInt("UNLOCKED_LEVELS4"), 1);
}

// The flag for level 81 is written, but the highest level is held at 80, because a stored 81 would
// be out of range and read back as missing.
TEST_F(LevelFinishSave, TheLastLevelUnlocksBeyondTheCountButNeverRaisesTheHighestPastIt) {
    store->setInt("MAX_UNLOCKED_LVL", 80);
    finish(80, 500, 1000);
    EXPECT_EQ(store->getInt("MAX_UNLOCKED_LVL"), 80);
    EXPECT_EQ(store->getInt("UNLOCKED_LEVELS81"), 1);
}

// The second run scores worse, yet its 260 coins and power 1 replace the 230 and 2. These describe
// the player now, not a record to beat.
TEST_F(LevelFinishSave, CoinsAndPowerStateAreAlwaysWritten) {
    finish(5, 100, 1000, 2, 230);
    finish(5, 50, 1000, 1, 260);
    EXPECT_EQ(store->getInt("COINS"), 260);
    EXPECT_EQ(store->getString("PLAYER_STATE"), "1;5");
}

// Power saved on level 12 holds for every level up to 13, earlier ones included, and drops to 1
// from level 14 on.
TEST_F(SavedProgressTest, APowerStateCarriesToTheNextLevelOnly) {
    progress().setPlayerState({3, 12});
    struct Case {
        int currentLevel, power;
    };
    for (const Case c : {Case{1, 3}, Case{12, 3}, Case{13, 3}, Case{14, 1}, Case{80, 1}})
        EXPECT_EQ(progress().startPowerLevel(c.currentLevel), c.power) << "level " << c.currentLevel;

    progress().setPlayerState({2, 5});
    EXPECT_EQ(progress().startPowerLevel(6), 2);
    EXPECT_EQ(progress().startPowerLevel(7), 1);
}

TEST_F(SavedProgressTest, ADeathClearsThePowerStateForTheNextAttempt) {
    progress().setPlayerState({3, 12});
    progress().clearPlayerState();
    EXPECT_EQ(progress().startPowerLevel(13), 1);
}

// Adding one to the stored level would overflow int here, so the carry rule must be worked out
// without that sum. Subtracting one from the current level stays in range.
TEST_F(SavedProgressTest, TheLargestStoredLevelDoesNotOverflowTheCarryTest) {
    store->setString("PLAYER_STATE", "3;2147483647");
    EXPECT_EQ(progress().startPowerLevel(INT_MAX), 3);
}

// Any level of a world leads to the first level of the next: 1, 10 and 20 all give 21, while 21
// already belongs to the second world and gives 41.
TEST_F(SavedProgressTest, ABeatenBossUnlocksTheFirstLevelOfTheNextWorld) {
    struct Case {
        int level, unlocked;
    };
    for (const Case c : {Case{1, 21}, Case{10, 21}, Case{20, 21}, Case{21, 41}, Case{40, 41}, Case{60, 61}}) {
        progress().unlockNextWorld(c.level);
        EXPECT_EQ(store->getInt("UNLOCKED_LEVELS" + std::to_string(c.unlocked)), 1) << "level " << c.level;
    }
}

// Integer division drops the position within the world. Level 35 gives 20 * 1 + 21 = 41 one way
// and 35 + 20 - 14 = 41 the other.
TEST(SavedProgressBoss, BothWaysOfNamingTheNextWorldAgree) {
    for (int level = 1; level <= StaticStrings::LevelsCount; ++level)
        EXPECT_EQ(20 * ((level - 1) / 20) + 21, level + 20 - ((level - 1) % 20)) << level;
}

TEST_F(SavedProgressTest, WithLockedLevelsAFreshStoreOffersOnlyLevelOne) {
    SavedProgress p = progress();
    // Level one is playable with no unlock flag stored; without that exception a new player could
    // not begin.
    EXPECT_TRUE(p.isLevelPlayable(1, false));
    EXPECT_FALSE(p.isLevelPlayable(2, false));
    EXPECT_FALSE(p.isLevelPlayable(80, false));
    p.unlockLevel(2);
    EXPECT_TRUE(p.isLevelPlayable(2, false));
}

TEST_F(SavedProgressTest, WithEveryLevelUnlockedAFreshStoreOffersThemAll) {
    SavedProgress p = progress();
    for (int level = 1; level <= StaticStrings::LevelsCount; ++level)
        EXPECT_TRUE(p.isLevelPlayable(level)) << level;
}

// The stored value runs opposite to its key: 1 means the sound is off. The toggle returns the new
// state in the same sense, true for off.
TEST_F(SavedProgressTest, TheSoundSwitchTogglesBetweenOnAndOff) {
    SavedProgress p = progress();
    EXPECT_TRUE(p.toggleSoundSwitch());
    EXPECT_EQ(store->getInt("SOUND_ENABLED"), 1);
    EXPECT_TRUE(p.isSoundSwitchedOff());
    EXPECT_FALSE(p.toggleSoundSwitch());
    EXPECT_EQ(store->getInt("SOUND_ENABLED"), 0);
    EXPECT_FALSE(p.isSoundSwitchedOff());
}

// A stored 2 counts as off, and toggling writes a plain 0 instead of subtracting or flipping bits.
TEST_F(SavedProgressTest, AnyPositiveSoundValueMeansOff) {
    store->setInt("SOUND_ENABLED", 2);
    EXPECT_TRUE(progress().isSoundSwitchedOff());
    EXPECT_FALSE(progress().toggleSoundSwitch());
    EXPECT_EQ(store->getInt("SOUND_ENABLED"), 0);
}

// The fifth completion reports the dialog as due and sets the counter back to 0, so after 15
// completions it stands at 0 and the sixteenth makes it 1.
TEST_F(SavedProgressTest, TheRateDialogComesOnEveryFifthCompletion) {
    std::vector<int> due;
    for (int completion = 1; completion <= 15; ++completion)
        if (progress().countCompletionForRateDialog(true)) due.push_back(completion);
    EXPECT_EQ(due, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(store->getInt("RATE_DIALOG_SHOW_COUNT"), 0);
    progress().countCompletionForRateDialog(true);
    EXPECT_EQ(store->getInt("RATE_DIALOG_SHOW_COUNT"), 1);
}

TEST_F(SavedProgressTest, TheRateCounterStandsStillWhenDisabledOrDone) {
    for (int completion = 1; completion <= 10; ++completion)
        EXPECT_FALSE(progress().countCompletionForRateDialog());
    EXPECT_FALSE(store->hasKey("RATE_DIALOG_SHOW_COUNT"));

    // A counter at 4 would make the next completion due, so the refusal below can come only from
    // the rating already being done.
    store->setInt("RATE_DIALOG_SHOW_COUNT", 4);
    progress().setRateWasDone();
    EXPECT_FALSE(progress().countCompletionForRateDialog(true));
    EXPECT_EQ(store->getInt("RATE_DIALOG_SHOW_COUNT"), 4);
}

// The unusable 7 is logged and counts as 0, so this completion brings the counter to 1 and does
// not trigger the dialog.
TEST_F(SavedProgressTest, AnOutOfRangeRateCounterStartsCountingAgain) {
    store->setInt("RATE_DIALOG_SHOW_COUNT", 7);
    EXPECT_FALSE(progress().countCompletionForRateDialog(true));
    EXPECT_EQ(store->getInt("RATE_DIALOG_SHOW_COUNT"), 1);
    EXPECT_TRUE(logMentions("RATE_DIALOG_SHOW_COUNT", "7"));
}

// Asking is what records the notice, so a caller that gets true has to show it: the next call
// returns false, even after a restart.
TEST_F(SavedProgressTest, TheCookiesNoticeIsDueOnceAndRecordedAtOnce) {
    EXPECT_TRUE(progress().cookiesNoticeDueNow());
    EXPECT_EQ(store->getInt("COOKIES_DISPLAYED"), 1);
    reopenStore();
    EXPECT_FALSE(progress().cookiesNoticeDueNow());
}

TEST_F(SavedProgressTest, TheCookiesNoticeSwitchedOffIsNeverDueNorRecorded) {
    EXPECT_FALSE(progress().cookiesNoticeDueNow(false));
    EXPECT_FALSE(store->hasKey("COOKIES_DISPLAYED"));
}

TEST_F(SavedProgressTest, ByDefaultTheRunningEnginesStoreIsUsed) {
    EXPECT_EQ(SavedProgress().coins(), 0);
    Engine engine;
    // Ownership moves to the engine and the fixture's own pointer becomes null, so progress()
    // would have no store from here on. The engine is destroyed when the test body ends, before
    // the fixture removes the folder.
    engine.services().preferences = std::move(store);
    engine.services().preferences->setInt("COINS", 12);
    EXPECT_EQ(SavedProgress().coins(), 12);
}

TEST(SavedProgressBestTime, TheFirstFinishAndEachFasterOneAreKeptAndShownInMinutesSecondsAndTenths) {
    testsupport::TempDir dir;
    SqlitePreferences store(dir / "prefs.db");
    SavedProgress progress(&store);
    struct Case {
        int milliseconds;
        bool kept;
        int best;
    };
    for (const Case& c : {Case{65340, true, 65340}, Case{70000, false, 65340}, Case{65340, false, 65340},
                          Case{5560, true, 5560}, Case{0, false, 5560}})
        EXPECT_EQ(progress.saveBestTime(4, c.milliseconds), c.kept) << c.milliseconds;
    EXPECT_EQ(progress.bestTime(4), 5560);
    EXPECT_EQ(store.getInt("BEST_TIME4"), 5560);
    EXPECT_EQ(progress.bestTime(5), 0);
    EXPECT_EQ(SavedProgress::timeText(5560), "0:05.5");
    EXPECT_EQ(SavedProgress::timeText(65340), "1:05.3");
    EXPECT_EQ(SavedProgress::timeText(600000), "10:00.0");
    progress.resetProgress();
    EXPECT_EQ(progress.bestTime(4), 0) << "erased with the progress";
}
