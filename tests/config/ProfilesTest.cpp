#include "config/ProfilePreferences.hpp"
#include "config/Profiles.hpp"
#include "config/SavedProgress.hpp"

#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct ProfileStore {
    testsupport::CapturedLog log;
    testsupport::TempDir dir;
    std::unique_ptr<ProfilePreferences> store;

    ProfilePreferences& open(int profile = 1) {
        store.reset();
        store = std::make_unique<ProfilePreferences>(std::make_unique<SqlitePreferences>(dir / "prefs.db"),
                                                     profile);
        return *store;
    }
};
} // namespace

TEST(Profiles, AStoreWrittenBeforeProfilesOpensAsTheFirstPlayerWithEverythingInIt) {
    ProfileStore s;
    {
        SqlitePreferences old(s.dir / "prefs.db");
        for (const auto& [key, value] : {std::pair{"COINS", 120},
                                         {"POINTS3", 900},
                                         {"STARS3", 2},
                                         {"UNLOCKED_LEVELS4", 1},
                                         {"MAX_UNLOCKED_LVL", 4},
                                         {"SOUND_ENABLED", 1}})
            old.setInt(key, value);
        old.setString("PLAYER_STATE", "3;3");
    }
    ProfilePreferences& store = s.open();
    Profiles profiles(&store);
    EXPECT_EQ(profiles.current(), 1);
    EXPECT_TRUE(profiles.exists(1));
    EXPECT_FALSE(profiles.exists(2));
    SavedProgress progress(&store);
    EXPECT_EQ(progress.coins(), 120);
    EXPECT_EQ(progress.bestScore(3), 900);
    EXPECT_EQ(progress.stars(3), 2);
    EXPECT_TRUE(progress.isLevelUnlocked(4));
    EXPECT_EQ(progress.maxUnlockedLevel(), 4);
    EXPECT_EQ(progress.startPowerLevel(4), 3);
    EXPECT_TRUE(progress.isSoundSwitchedOff());
}

TEST(Profiles, EachPlayerKeepsTheirOwnProgressWhileTheSettingsAreShared) {
    ProfileStore s;
    ProfilePreferences& store = s.open();
    Profiles profiles(&store);
    SavedProgress(&store).setCoins(40);
    profiles.save(2, "  Cleo the Brave Climber ", 4);
    profiles.use(2);
    EXPECT_EQ(profiles.name(2), "Cleo the Bra") << "names are cut to twelve letters";
    EXPECT_EQ(profiles.color(2), 4);
    SavedProgress second(&store);
    EXPECT_EQ(second.coins(), 0) << "a new player starts with nothing";
    second.setCoins(7);
    second.unlockLevel(9);
    second.toggleSoundSwitch();
    EXPECT_EQ(store.getInt("P2_COINS"), 7);
    EXPECT_EQ(store.getInt("P2_UNLOCKED_LEVELS9"), 1);

    // The next run opens on the player chosen last.
    ProfilePreferences& again = s.open(s.store->getInt("PROFILE", 1));
    EXPECT_EQ(again.profile(), 2);
    again.setProfile(1);
    SavedProgress first(&again);
    EXPECT_EQ(first.coins(), 40);
    EXPECT_FALSE(first.isLevelUnlocked(9));
    EXPECT_TRUE(first.isSoundSwitchedOff()) << "the sound switch is shared";

    Profiles(&again).remove(2);
    EXPECT_FALSE(Profiles(&again).exists(2));
    again.setProfile(2);
    EXPECT_EQ(SavedProgress(&again).coins(), 0) << "a deleted player's progress is gone";
    EXPECT_FALSE(SavedProgress(&again).isLevelUnlocked(9));
}

TEST(Profiles, StoredKeysSayWhichPlayerTheyBelongTo) {
    const std::pair<const char*, int> keys[] = {
        {"COINS", 1},        {"P2_COINS", 2},         {"P3_STARS12", 3},
        {"STARS12", 1},      {"P2_SOUND_ENABLED", 0}, {"SOUND_ENABLED", 0},
        {"STARSX", 0},       {"PROFILE_NAME2", 0},    {"P3_BEST_TIME4", 3},
        {"PLAYER_STATE", 1}, {"KEYS_JUMP_1", 0}};
    for (const auto& [key, profile] : keys)
        EXPECT_EQ(ProfilePreferences::profileOf(key), profile) << key;
}
