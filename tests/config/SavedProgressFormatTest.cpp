/*
 * Fixes the stored form of the player's progress: how keys are built, how a score becomes stars,
 * how the power state is written as text and read back, and what a reader gets for missing or
 * damaged entries. The first tests call static helpers that need no store. The later ones use a
 * real store in a temporary folder, put raw values in it and read them through SavedProgress.
 * Missing values give defaults silently, while unusable ones give the same defaults and leave a
 * log line naming the key and the value.
 */
#include "config/SavedProgress.hpp"
#include "config/SavedProgressFixture.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

// Prefix and number are joined with no separator or padding. Level 81 is past the last level but
// still needs a key, because finishing level 80 unlocks it.
TEST(SavedProgressKeys, PerLevelKeysAreThePrefixAndTheDecimalLevel) {
    EXPECT_EQ(SavedProgress::levelKey(StaticStrings::PrefsStars, 7), "STARS7");
    EXPECT_EQ(SavedProgress::levelKey(StaticStrings::PrefsPoints, 12), "POINTS12");
    EXPECT_EQ(SavedProgress::levelKey(StaticStrings::PrefsUnlockedLevels, 81), "UNLOCKED_LEVELS81");
}

// Below 60 % of the maximum gives one star, from 60 % two, from 75 % three; a score on the mark
// earns the higher count. For a maximum of 3 the marks are 1.8 and 2.25, so 2 points give two
// stars. A maximum of 0 puts both marks at 0, so a score of 0 already earns three.
TEST(SavedProgressStars, ThresholdsAreSixtyAndSeventyFivePercentInSinglePrecision) {
    struct Case {
        int score, maxScore, stars;
    };
    const Case cases[] = {
        {599, 1000, 1},
        {600, 1000, 2},
        {749, 1000, 2},
        {750, 1000, 3},
        {1000, 1000, 3},
        {0, 1000, 1},
        {0, 0, 3},
        {1, 3, 1},
        {2, 3, 2},
        {3, 3, 3},
        {2, 5, 1},
        {3, 5, 2},
        {4, 5, 3},
        // 16777217 is 16777216 in single precision: 60 % rounds to 10066330 and 75 % is 12582912,
        // where exact arithmetic gives 10066330.2 and 12582912.75.
        {10066329, 16777217, 1},
        {10066330, 16777217, 2},
        {12582911, 16777217, 2},
        {12582912, 16777217, 3},
        // The score rounds too: 20132661 becomes 20132660, below the 60 % mark of 20132662.
        {20132661, 33554435, 1},
        {20132662, 33554435, 2},
        {0, INT_MAX, 1},
        {INT_MAX, INT_MAX, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavedProgress::starsFor(c.score, c.maxScore), c.stars)
            << "score " << c.score << " of " << c.maxScore;
}

TEST(SavedProgressPlayerState, PowerAndLevelAreWrittenAsDecimalsAroundASemicolon) {
    EXPECT_EQ(SavedProgress::formatPlayerState({3, 12}), "3;12");
    EXPECT_EQ(SavedProgress::formatPlayerState({1, 1}), "1;1");
    EXPECT_EQ(SavedProgress::formatPlayerState({2, 80}), "2;80");
}

TEST(SavedProgressPlayerState, WellFormedTextsParseBack) {
    EXPECT_EQ(SavedProgress::parsePlayerState("3;12"), (PlayerState{3, 12}));
    EXPECT_EQ(SavedProgress::parsePlayerState("1;1"), (PlayerState{1, 1}));
    EXPECT_EQ(SavedProgress::parsePlayerState("2;80"), (PlayerState{2, 80}));
    // The level is bounded only by int here, not by the number of levels in the game.
    EXPECT_EQ(SavedProgress::parsePlayerState("3;2147483647"), (PlayerState{3, INT_MAX}));
}

// The whole text has to match: a power from 1 to 3, one semicolon, then a level of at least 1, in
// bare digits. Signs, spaces, decimals, extra parts and numbers too large for int are refused
// outright, so "3;12;1" is not read as "3;12".
TEST(SavedProgressPlayerState, AnythingElseIsNotAPowerState) {
    for (const char* text : {"",
                             "abc",
                             "3",
                             "3;",
                             ";12",
                             ";",
                             "3;12;1",
                             "3;x",
                             "x;12",
                             " 3;12",
                             "3;12 ",
                             "3 ;12",
                             "+3;12",
                             "3.0;12",
                             "0;12",
                             "4;12",
                             "-1;12",
                             "3;0",
                             "3;-4",
                             "99999999999;12",
                             "3;99999999999",
                             "3,12"})
        EXPECT_EQ(SavedProgress::parsePlayerState(text), std::nullopt) << '"' << text << '"';
}

TEST_F(SavedProgressTest, AFreshStoreReadsEveryMissingValue) {
    SavedProgress p = progress();
    EXPECT_EQ(p.coins(), 0);
    EXPECT_EQ(p.bestScore(1), 0);
    // Zero stars means no result is stored, since a finished run earns at least one.
    EXPECT_EQ(p.stars(1), 0);
    EXPECT_FALSE(p.isLevelUnlocked(2));
    EXPECT_EQ(p.maxUnlockedLevel(), 0);
    EXPECT_EQ(p.playerState(), std::nullopt);
    EXPECT_EQ(p.startPowerLevel(1), 1);
    EXPECT_FALSE(p.isSoundSwitchedOff());
    EXPECT_FALSE(p.rateWasDone());
    // A missing entry is normal on a first start, so it is not logged, and reading it does not
    // create it.
    EXPECT_TRUE(logLines.empty());
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(SavedProgressTest, ValuesAreStoredUnderTheirKeysInTheirTypes) {
    SavedProgress p = progress();
    p.setCoins(321);
    p.unlockLevel(5);
    p.setPlayerState({3, 12});
    p.setRateWasDone();

    EXPECT_EQ(store->getInt("COINS"), 321);
    EXPECT_EQ(store->getInt("UNLOCKED_LEVELS5"), 1);
    EXPECT_EQ(store->getString("PLAYER_STATE"), "3;12");
    EXPECT_EQ(store->getInt("RATE_WAS_DONE"), 1);
    EXPECT_EQ(p.coins(), 321);
    EXPECT_TRUE(p.isLevelUnlocked(5));
    EXPECT_EQ(p.playerState(), (PlayerState{3, 12}));
}

// Clearing keeps the key and blanks its text. That reads as no power state and, unlike other
// malformed text, is not logged, because it is a regular state.
TEST_F(SavedProgressTest, ClearingThePowerStateStoresTheEmptyText) {
    SavedProgress p = progress();
    p.setPlayerState({2, 4});
    p.clearPlayerState();
    EXPECT_TRUE(store->hasKey("PLAYER_STATE"));
    EXPECT_EQ(store->getString("PLAYER_STATE", "unset"), "");
    EXPECT_EQ(p.playerState(), std::nullopt);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SavedProgressTest, ImpossibleStoredNumbersReadAsMissingAndAreLogged) {
    struct Case {
        const char* key;
        int stored;
        // Gives getters with different result types one signature; the sound switch becomes 0 for
        // false, so a single comparison with 0 serves all the cases.
        std::function<int(SavedProgress&)> read;
    };
    const Case cases[] = {
        {"COINS", -5, [](SavedProgress& p) { return p.coins(); }},
        {"POINTS3", -100, [](SavedProgress& p) { return p.bestScore(3); }},
        {"STARS7", 9, [](SavedProgress& p) { return p.stars(7); }},
        {"STARS7", -1, [](SavedProgress& p) { return p.stars(7); }},
        {"MAX_UNLOCKED_LVL", 81, [](SavedProgress& p) { return p.maxUnlockedLevel(); }},
        {"MAX_UNLOCKED_LVL", -1, [](SavedProgress& p) { return p.maxUnlockedLevel(); }},
        {"SOUND_ENABLED", -1, [](SavedProgress& p) { return int(p.isSoundSwitchedOff()); }},
    };
    // The store and log are shared between rounds. STARS7 appears twice with different values, and
    // the log check looks for key and value on one line, so the first round cannot satisfy the
    // second.
    for (const Case& c : cases) {
        store->setInt(c.key, c.stored);
        SavedProgress p = progress();
        EXPECT_EQ(c.read(p), 0) << c.key << " = " << c.stored;
        EXPECT_TRUE(logMentions(c.key, std::to_string(c.stored))) << c.key << " = " << c.stored;
    }
}

TEST_F(SavedProgressTest, ATextUnderANumberKeyReadsAsMissingAndIsLogged) {
    store->setString("COINS", "lots");
    EXPECT_EQ(progress().coins(), 0);
    EXPECT_TRUE(logMentions("COINS", "lots"));
}

TEST_F(SavedProgressTest, ANumberUnderTheTextKeyReadsAsMissingAndIsLogged) {
    store->setInt("PLAYER_STATE", 312);
    EXPECT_EQ(progress().playerState(), std::nullopt);
    EXPECT_TRUE(logMentions("PLAYER_STATE", "312"));
}

// Level 12 is asked for on purpose: a text such as "3;12;1" read leniently would carry power 3 to
// it, so a result of 1 shows that the whole entry was dropped.
TEST_F(SavedProgressTest, AMalformedPowerStateReadsAsMissingAndIsLogged) {
    for (const char* text : {"abc", "3;", "3;12;1", "7;12", "3;x"}) {
        store->setString("PLAYER_STATE", text);
        SavedProgress p = progress();
        EXPECT_EQ(p.playerState(), std::nullopt) << text;
        EXPECT_EQ(p.startPowerLevel(12), 1) << text;
        EXPECT_TRUE(logMentions("PLAYER_STATE", text)) << text;
    }
}

// A null store is allowed: setters do nothing and getters return their defaults. The first log
// line names COINS because setCoins runs first.
TEST_F(SavedProgressTest, WithoutAStoreReadsAreMissingAndWritesAreDropped) {
    SavedProgress p(nullptr);
    p.setCoins(50);
    p.setPlayerState({3, 2});
    EXPECT_EQ(p.coins(), 0);
    EXPECT_EQ(p.playerState(), std::nullopt);
    EXPECT_FALSE(logLines.empty());
    EXPECT_NE(logLines.front().find("COINS"), std::string::npos);
}

TEST_F(SavedProgressTest, ProgressOutlivesARestart) {
    progress().setCoins(88);
    progress().toggleSoundSwitch();
    // Reopening destroys the old store, and a SavedProgress made earlier was given a plain pointer
    // to it. The reads below therefore ask for a new one.
    reopenStore();
    EXPECT_EQ(progress().coins(), 88);
    EXPECT_TRUE(progress().isSoundSwitchedOff());
}
