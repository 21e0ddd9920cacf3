/*
 * Pins the fixed texts, storage keys and tuning numbers of the game, so that an edit to one of
 * them has to be made knowingly in two places. Texts and keys sit in one table that a single loop
 * compares, while numbers and switches are checked directly. The last tests cover properties that
 * follow from the values, such as the number of worlds.
 */
#include "config/StaticStrings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name is there for failure messages. The value is held by reference, so building the table
// does not copy the text; its characters are read when the test runs, after static objects have
// been set up.
struct TextCase {
    const char* name;
    const std::string& value;
    const char* expected;
};

// The Prefs rows matter beyond display: progress is saved under these exact keys, so changing one
// would make existing entries read as missing. Some are prefixes to which a level number is added,
// as in STARS7.
const TextCase TEXTS[] = {
    {"StoreCoinsText", StaticStrings::StoreCoinsText, "Coins"},
    {"StorePriceWatchVideo", StaticStrings::StorePriceWatchVideo, "Watch Video"},
    {"StorePriceStrawberryText", StaticStrings::StorePriceStrawberryText, "Strawberry"},
    {"StorePriceLollipopText", StaticStrings::StorePriceLollipopText, "Lollipop"},
    {"StorePriceShieldText", StaticStrings::StorePriceShieldText, "Shield"},
    {"StorePriceShowHiddenText", StaticStrings::StorePriceShowHiddenText, "Show hidden blocks"},
    {"purchaseCompleteText", StaticStrings::purchaseCompleteText, "Purchase complete!"},
    {"purchaseFailedText", StaticStrings::purchaseFailedText, "Not enought coins!"},
    {"cookiesDialogTitle", StaticStrings::cookiesDialogTitle, "Cookies"},
    {"cookiesDialogMessage", StaticStrings::cookiesDialogMessage,
     "We use device IDs to personalize content and ads to offer functionality and analyze social media "
     "movement. Such identifiers and other information from your device we provide to social, advertising "
     "and analytical partners."},
    {"cookiesReadMoreButton", StaticStrings::cookiesReadMoreButton, "Read more"},
    {"cookiesOkButton", StaticStrings::cookiesOkButton, "OK"},
    {"getReadyText", StaticStrings::getReadyText, "Get Ready!\nLevel"},
    {"loadingText", StaticStrings::loadingText, "Loading..."},
    {"pauseText", StaticStrings::pauseText, "PAUSED"},
    {"timeoutText", StaticStrings::timeoutText, "TIMEOUT"},
    {"gameOverText", StaticStrings::gameOverText, "YOU DIED !"},
    {"levelCompleteText", StaticStrings::levelCompleteText, "LEVEL COMPLETE"},
    {"gameFinishedText", StaticStrings::gameFinishedText, "GAME FINISHED"},
    {"scoreLevelCompleteText", StaticStrings::scoreLevelCompleteText, "Score:"},
    {"highscoreText", StaticStrings::highscoreText, "HIGHSCORE:"},
    {"newHighscoreText", StaticStrings::newHighscoreText, "NEW HIGHSCORE!!!"},
    {"scoreText", StaticStrings::scoreText, "Score:"},
    {"timeText", StaticStrings::timeText, "Time:"},
    {"coinsText", StaticStrings::coinsText, "Coins:"},
    {"hurryUpText", StaticStrings::hurryUpText, "Hurry Up!!!"},
    {"RateDialogText", StaticStrings::RateDialogText, "Do you like this game?\nPlease rate it 5 stars :-)"},
    {"RateDialogOkText", StaticStrings::RateDialogOkText, "OK"},
    {"RateDialogLaterText", StaticStrings::RateDialogLaterText, "Later"},
    {"RateDialogNeverText", StaticStrings::RateDialogNeverText, "Never"},
    {"PrefsCoins", StaticStrings::PrefsCoins, "COINS"},
    {"PrefsPoints", StaticStrings::PrefsPoints, "POINTS"},
    {"PrefsStars", StaticStrings::PrefsStars, "STARS"},
    {"PrefsUnlockedLevels", StaticStrings::PrefsUnlockedLevels, "UNLOCKED_LEVELS"},
    {"PrefsPlayerState", StaticStrings::PrefsPlayerState, "PLAYER_STATE"},
    {"PrefsMaxUnlockedLvl", StaticStrings::PrefsMaxUnlockedLvl, "MAX_UNLOCKED_LVL"},
    {"PrefsPlayerSoundEnabled", StaticStrings::PrefsPlayerSoundEnabled, "SOUND_ENABLED"},
    {"PrefsRateDialog", StaticStrings::PrefsRateDialog, "RATE_DIALOG_SHOW_COUNT"},
    {"PrefsRateWasDone", StaticStrings::PrefsRateWasDone, "RATE_WAS_DONE"},
    {"PrefsCookiesDialogDisplayed", StaticStrings::PrefsCookiesDialogDisplayed, "COOKIES_DISPLAYED"},
};

} // namespace

TEST(StaticStrings, EveryTextAndKeyReadsLetterForLetter) {
    // Several rows expect the same text, such as "OK" or "Score:", so the row's name is needed to
    // tell which one failed.
    for (const TextCase& text : TEXTS)
        EXPECT_EQ(text.value, text.expected) << text.name;
}

TEST(StaticStrings, CaptionsWithALineBreakKeepIt) {
    // The caption ends right after "Level", so whoever shows it has to add the space and the
    // number.
    EXPECT_EQ(StaticStrings::getReadyText + " " + std::to_string(7), "Get Ready!\nLevel 7");
    // The position of the break equals the length of the first sentence, 22 characters, which
    // shows that nothing stands between the question mark and the break.
    EXPECT_EQ(StaticStrings::RateDialogText.find('\n'), std::string("Do you like this game?").size());
}

TEST(StaticStrings, TuningValuesAreTheConfiguredOnes) {
    // One half is exact in binary, so plain equality is enough for this float.
    EXPECT_EQ(StaticStrings::UI_Alpha, 0.5f);
    EXPECT_EQ(StaticStrings::ProtectLoops, 16);
    EXPECT_TRUE(StaticStrings::EnableOnScreenControls);
    EXPECT_EQ(StaticStrings::TargetFrameRate, 60);
    EXPECT_EQ(StaticStrings::TimeForLevel, 400);
    EXPECT_EQ(StaticStrings::PlayHurryUpSoundWhenTime, 50);
    // Progress code leans on this count: 80 is the highest value accepted for the top unlocked
    // level.
    EXPECT_EQ(StaticStrings::LevelsCount, 80);
    EXPECT_TRUE(StaticStrings::UnlockAllLevels);
    EXPECT_FALSE(StaticStrings::EnableRateDialog);
    // Sets the rhythm of the rating dialog, which falls due on completions 5, 10, 15 and so on
    // once it is enabled.
    EXPECT_EQ(StaticStrings::ShowRateDialogEvery, 5);
    EXPECT_TRUE(StaticStrings::showCookiesDialog);
}

// The reward sets the scale for the prices. At 15 coins a video, the 200 for a strawberry takes 14
// videos, since 13 bring only 195, and the 300 for a lollipop takes exactly 20.
TEST(StaticStrings, StorePricesAreInCoins) {
    EXPECT_EQ(StaticStrings::StorePriceCoinsRewardForWatchVideo, 15);
    EXPECT_EQ(StaticStrings::StorePriceStrawberry, 200);
    EXPECT_EQ(StaticStrings::StorePriceLollipop, 300);
    EXPECT_EQ(StaticStrings::StorePriceShield, 250);
    EXPECT_EQ(StaticStrings::StorePriceShowHidden, 300);
}

TEST(StaticStrings, EightyLevelsMakeFourWorldsOfTwenty) {
    constexpr int levelsPerWorld = 20;
    // Adding 19 before dividing rounds up, so a partly filled world would still count: 80 levels
    // give 99 / 20 = 4, while 81 would give 100 / 20 = 5.
    EXPECT_EQ((StaticStrings::LevelsCount + levelsPerWorld - 1) / levelsPerWorld, 4);
}

TEST(StaticStrings, CookiesPolicyIsAWebAddress) {
    // A search from the right that may start no later than position 0 can match only at the very
    // beginning, so this is a prefix test: 0 on a match, npos otherwise.
    EXPECT_EQ(StaticStrings::cookiesPolicyUrl.rfind("https://", 0), 0u);
}
