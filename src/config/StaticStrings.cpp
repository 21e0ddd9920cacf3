#include "config/StaticStrings.hpp"

const std::string StaticStrings::StoreCoinsText = "Coins";
const std::string StaticStrings::StorePriceWatchVideo = "Watch Video";
const std::string StaticStrings::StorePriceStrawberryText = "Strawberry";
const std::string StaticStrings::StorePriceLollipopText = "Lollipop";
const std::string StaticStrings::StorePriceShieldText = "Shield";
const std::string StaticStrings::StorePriceShowHiddenText = "Show hidden blocks";
const std::string StaticStrings::purchaseCompleteText = "Purchase complete!";
const std::string StaticStrings::purchaseFailedText = "Not enought coins!";

const std::string StaticStrings::cookiesDialogTitle = "Cookies";
// The adjacent literals join into one string without a separator, so each piece that needs a space
// before the next one carries it at its end.
const std::string StaticStrings::cookiesDialogMessage =
    "We use device IDs to personalize content and ads to offer functionality and analyze social media "
    "movement. Such identifiers and other information from your device we provide to social, advertising "
    "and analytical partners.";
// How the advertising partners use data from the apps that show their ads.
const std::string StaticStrings::cookiesPolicyUrl = "https://policies.google.com/technologies/partner-sites";
const std::string StaticStrings::cookiesReadMoreButton = "Read more";
const std::string StaticStrings::cookiesOkButton = "OK";

// The line break is part of the text, and there is no space after the last word. Code that appends
// something has to bring its own separator.
const std::string StaticStrings::getReadyText = "Get Ready!\nLevel";
const std::string StaticStrings::loadingText = "Loading...";
const std::string StaticStrings::pauseText = "PAUSED";
const std::string StaticStrings::timeoutText = "TIMEOUT";
const std::string StaticStrings::gameOverText = "YOU DIED !";
const std::string StaticStrings::levelCompleteText = "LEVEL COMPLETE";
const std::string StaticStrings::gameFinishedText = "GAME FINISHED";
// Kept apart from scoreText although both now read the same, so one label can change without the
// other.
const std::string StaticStrings::scoreLevelCompleteText = "Score:";
const std::string StaticStrings::highscoreText = "HIGHSCORE:";
const std::string StaticStrings::newHighscoreText = "NEW HIGHSCORE!!!";
const std::string StaticStrings::scoreText = "Score:";
const std::string StaticStrings::timeText = "Time:";
const std::string StaticStrings::coinsText = "Coins:";
const std::string StaticStrings::hurryUpText = "Hurry Up!!!";

const std::string StaticStrings::RateDialogText = "Do you like this game?\nPlease rate it 5 stars :-)";
const std::string StaticStrings::RateDialogOkText = "OK";
const std::string StaticStrings::RateDialogLaterText = "Later";
const std::string StaticStrings::RateDialogNeverText = "Never";

// These strings are the names under which values are stored. Changing one leaves the old value
// under the old name, and the player's setting or progress then reads as missing.
const std::string StaticStrings::PrefsCoins = "COINS";
// This key, the stars key and the unlocked-levels key are prefixes: SavedProgress adds the level
// number directly, giving "POINTS7". A new key must not equal a prefix followed by a number, or
// the two would share an entry.
const std::string StaticStrings::PrefsPoints = "POINTS";
const std::string StaticStrings::PrefsStars = "STARS";
const std::string StaticStrings::PrefsUnlockedLevels = "UNLOCKED_LEVELS";
const std::string StaticStrings::PrefsPlayerState = "PLAYER_STATE";
const std::string StaticStrings::PrefsMaxUnlockedLvl = "MAX_UNLOCKED_LVL";
// Holds 1 when the sound is switched off and 0 when it is on, the reverse of what the key's text
// suggests.
const std::string StaticStrings::PrefsPlayerSoundEnabled = "SOUND_ENABLED";
// Holds the completions counted since the last rate offer, and goes back to 0 when the next one is
// due.
const std::string StaticStrings::PrefsRateDialog = "RATE_DIALOG_SHOW_COUNT";
const std::string StaticStrings::PrefsRateWasDone = "RATE_WAS_DONE";
const std::string StaticStrings::PrefsCookiesDialogDisplayed = "COOKIES_DISPLAYED";

const std::string StaticStrings::PrefsMusicVolume = "MUSIC_VOLUME";
const std::string StaticStrings::PrefsEffectsVolume = "EFFECTS_VOLUME";
const std::string StaticStrings::PrefsFullScreen = "FULL_SCREEN";
const std::string StaticStrings::PrefsOnScreenControls = "ON_SCREEN_CONTROLS";
const std::string StaticStrings::PrefsLanguage = "LANGUAGE";
const std::string StaticStrings::PrefsGameSpeed = "GAME_SPEED";
const std::string StaticStrings::PrefsKeepPower = "KEEP_POWER";
const std::string StaticStrings::PrefsBestTime = "BEST_TIME";
const std::string StaticStrings::PrefsProfile = "PROFILE";
const std::string StaticStrings::PrefsProfileName = "PROFILE_NAME";
const std::string StaticStrings::PrefsProfileColor = "PROFILE_COLOR";

const std::string StaticStrings::storeButtonText = "Store";
const std::string StaticStrings::optionsButtonText = "Options";
const std::string StaticStrings::optionsText = "OPTIONS";
const std::string StaticStrings::musicVolumeText = "Music";
const std::string StaticStrings::effectsVolumeText = "Effects";
const std::string StaticStrings::fullScreenText = "Full screen";
const std::string StaticStrings::onScreenControlsText = "On-screen controls";
const std::string StaticStrings::switchOnText = "On";
const std::string StaticStrings::switchOffText = "Off";
const std::string StaticStrings::controlsAutomaticText = "Automatic";
const std::string StaticStrings::controlsAlwaysText = "Always";
const std::string StaticStrings::controlsNeverText = "Never";
const std::string StaticStrings::resetProgressText = "Reset progress";
const std::string StaticStrings::resetProgressQuestionText =
    "Erase coins, scores, stars\nand unlocked levels?";
const std::string StaticStrings::resetProgressDoneText = "Progress erased";
const std::string StaticStrings::yesText = "Yes";
const std::string StaticStrings::noText = "No";
const std::string StaticStrings::backText = "Back";
const std::string StaticStrings::languageText = "Language";
const std::string StaticStrings::automaticLanguageText = "Automatic";
const std::string StaticStrings::turnDeviceText = "Turn your device";

const std::string StaticStrings::gameSpeedText = "Game speed";
const std::string StaticStrings::keepPowerText = "Keep power after a hit";
const std::string StaticStrings::bestTimeText = "Best time:";
const std::string StaticStrings::newBestTimeText = "New best time!";
const std::string StaticStrings::defaultProfileText = "Player {}";
const std::string StaticStrings::playersText = "PLAYERS";
const std::string StaticStrings::newPlayerText = "New player";
const std::string StaticStrings::playAsText = "Play";
const std::string StaticStrings::playingText = "Playing";
const std::string StaticStrings::renameText = "Rename";
const std::string StaticStrings::deleteText = "Delete";
const std::string StaticStrings::deletePlayerQuestionText = "Delete {} and all their progress?";
const std::string StaticStrings::nameText = "NAME";
const std::string StaticStrings::typeOrPickNameText = "Type a name or pick one, then a colour";

const std::string StaticStrings::controlsButtonText = "Controls";
const std::string StaticStrings::controlsText = "CONTROLS";
const std::string StaticStrings::actionLeftText = "Left";
const std::string StaticStrings::actionRightText = "Right";
const std::string StaticStrings::actionSquatText = "Squat";
const std::string StaticStrings::actionJumpText = "Jump";
const std::string StaticStrings::actionRunText = "Run and shoot";
const std::string StaticStrings::actionPauseText = "Pause";
const std::string StaticStrings::actionConfirmText = "Confirm";
const std::string StaticStrings::keysColumnText = "Keys";
const std::string StaticStrings::padColumnText = "Pad";
const std::string StaticStrings::defaultsText = "Defaults";
const std::string StaticStrings::pressKeyText = "Press a key for {}";
const std::string StaticStrings::pressButtonText = "Press a pad button for {}";
const std::string StaticStrings::swappedText = "Swapped with {}";
const std::string StaticStrings::fixedKeysText = "F11 full screen and F3 frame rate stay fixed";
