#pragma once

#include <string>

/// Every fixed tuning value, text and preference key of the game. Constant for the whole process;
/// a price, a text or the level time is changed here and nowhere else.
class StaticStrings {
public:
    // No object can be made; members are reached through the class name.
    StaticStrings() = delete;

    static constexpr float UI_Alpha = 0.5f;
    static constexpr int ProtectLoops = 16;
    static constexpr bool EnableOnScreenControls = true;
    static constexpr int TargetFrameRate = 60;
    /// Level timer units; one unit passes every 0.5 s of game time.
    static constexpr int TimeForLevel = 400;
    // In the timer units above, 50 is 25 seconds of game time, and the full 400 is 200 seconds.
    static constexpr int PlayHurryUpSoundWhenTime = 50;
    // Also the upper limit SavedProgress accepts for the highest unlocked level. Lowering it makes
    // a larger stored number read as 0.
    static constexpr int LevelsCount = 80;
    // Default argument of isLevelPlayable: while true, that call accepts every level unless told
    // otherwise. Unlock marks are still saved.
    static constexpr bool UnlockAllLevels = true;

    // Default argument of countCompletionForRateDialog; while false, completions are not counted
    // at all.
    static constexpr bool EnableRateDialog = false;
    // Must be at least 1, because the completion counter is taken modulo this number.
    static constexpr int ShowRateDialogEvery = 5;

    static constexpr int StorePriceCoinsRewardForWatchVideo = 15;
    static constexpr int StorePriceStrawberry = 200;
    static constexpr int StorePriceLollipop = 300;
    static constexpr int StorePriceShield = 250;
    static constexpr int StorePriceShowHidden = 300;

    static const std::string StoreCoinsText;
    static const std::string StorePriceWatchVideo;
    static const std::string StorePriceStrawberryText;
    static const std::string StorePriceLollipopText;
    static const std::string StorePriceShieldText;
    static const std::string StorePriceShowHiddenText;
    static const std::string purchaseCompleteText;
    static const std::string purchaseFailedText;

    // Default argument of cookiesNoticeDueNow. Even when true, the notice is due only until it has
    // been recorded as shown.
    static constexpr bool showCookiesDialog = true;
    static const std::string cookiesDialogTitle;
    static const std::string cookiesDialogMessage;
    static const std::string cookiesPolicyUrl;
    static const std::string cookiesReadMoreButton;
    static const std::string cookiesOkButton;

    static const std::string getReadyText;
    static const std::string loadingText;
    static const std::string pauseText;
    static const std::string timeoutText;
    static const std::string gameOverText;
    static const std::string levelCompleteText;
    static const std::string gameFinishedText;
    static const std::string scoreLevelCompleteText;
    static const std::string highscoreText;
    static const std::string newHighscoreText;
    static const std::string scoreText;
    static const std::string timeText;
    static const std::string coinsText;
    static const std::string hurryUpText;

    static const std::string RateDialogText;
    static const std::string RateDialogOkText;
    static const std::string RateDialogLaterText;
    static const std::string RateDialogNeverText;

    // Key names for the preference store. Those for points, stars and unlocked levels are prefixes
    // that need a level number added, which levelKey does.
    static const std::string PrefsCoins;
    static const std::string PrefsPoints;
    static const std::string PrefsStars;
    static const std::string PrefsUnlockedLevels;
    static const std::string PrefsPlayerState;
    static const std::string PrefsMaxUnlockedLvl;
    static const std::string PrefsPlayerSoundEnabled;
    static const std::string PrefsRateDialog;
    static const std::string PrefsRateWasDone;
    static const std::string PrefsCookiesDialogDisplayed;

    /// The options screen's settings: volumes in percent (100 when missing), switches 1 on, 0 off.
    static const std::string PrefsMusicVolume;
    static const std::string PrefsEffectsVolume;
    static const std::string PrefsFullScreen;
    static const std::string PrefsOnScreenControls;
    /// Prefix of the per-level best times, in game milliseconds from the end of the start banner.
    static const std::string PrefsBestTime;
    /// The profile in use (1 to 3, missing: 1), and each profile's name and colour by number.
    static const std::string PrefsProfile;
    static const std::string PrefsProfileName;
    static const std::string PrefsProfileColor;
    /// The assists: game speed in percent (100, 85 or 70; missing: 100), and keeping the power after a
    /// hit (1 on, 0 or missing off).
    static const std::string PrefsGameSpeed;
    static const std::string PrefsKeepPower;
    /// The language chosen in the options, a catalog's code; missing or empty: the system's.
    static const std::string PrefsLanguage;

    static const std::string storeButtonText;
    static const std::string optionsButtonText;
    static const std::string optionsText;
    static const std::string musicVolumeText;
    static const std::string effectsVolumeText;
    static const std::string fullScreenText;
    static const std::string onScreenControlsText;
    static const std::string switchOnText;
    static const std::string switchOffText;
    /// The on-screen controls' choices: shown after a touch, always, never.
    static const std::string controlsAutomaticText;
    static const std::string controlsAlwaysText;
    static const std::string controlsNeverText;
    static const std::string resetProgressText;
    static const std::string resetProgressQuestionText;
    static const std::string resetProgressDoneText;
    static const std::string yesText;
    static const std::string noText;
    static const std::string backText;
    static const std::string languageText;
    static const std::string automaticLanguageText;
    /// The web page's card while the device is held upright.
    static const std::string turnDeviceText;

    static const std::string gameSpeedText;
    static const std::string keepPowerText;
    static const std::string bestTimeText;
    static const std::string newBestTimeText;
    static const std::string defaultProfileText;
    static const std::string playersText;
    static const std::string newPlayerText;
    static const std::string playAsText;
    static const std::string playingText;
    static const std::string renameText;
    static const std::string deleteText;
    static const std::string deletePlayerQuestionText;
    static const std::string nameText;
    static const std::string typeOrPickNameText;

    static const std::string controlsButtonText;
    static const std::string controlsText;
    static const std::string actionLeftText;
    static const std::string actionRightText;
    static const std::string actionSquatText;
    static const std::string actionJumpText;
    static const std::string actionRunText;
    static const std::string actionPauseText;
    static const std::string actionConfirmText;
    static const std::string keysColumnText;
    static const std::string padColumnText;
    static const std::string defaultsText;
    static const std::string pressKeyText;
    static const std::string pressButtonText;
    static const std::string swappedText;
    static const std::string fixedKeysText;
};
