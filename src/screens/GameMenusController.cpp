#include "screens/GameMenusController.hpp"

#include "ads/AdsControl.hpp"
#include "audio/GameMusicManager.hpp"
#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/GameOptions.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "player/PlayerController.hpp"

#include "platform/device/Device.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
const char* const GAME_SCENE = "GameScene";
const char* const MENU_SCENE = "MenuScene";
const char* const LEVEL_FINISH_BUTTONS[] = {"RestartButton", "MenuButton", "NextLevelButton"};
constexpr float GAME_COMPLETE_BUTTON_X = 60;
constexpr float HURRY_UP_SECONDS = 5;

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

UIText* label(GameObject* object) {
    return object ? object->getComponent<UIText>() : nullptr;
}

void setLabel(UIText* text, std::string value) {
    if (text) text->setText(std::move(value));
}

void setLabel(GameObject* object, std::string value) {
    setLabel(label(object), std::move(value));
}

// Keeps the current y, so a button moves sideways within its row.
void setAnchoredX(GameObject* object, float x) {
    RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr;
    if (rect) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

void muteMusic(bool mute) {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->MuteMusic(mute);
}
} // namespace

GameMenusController::GameMenusController() {
    // The timer in ShowHurryUpText finds HideHurryUp by this string; the other actions are
    // likewise reached by name, so the strings must stay in step with their callers.
    callable("HideHurryUp", [this] { HideHurryUp(); });
    callable("PauseGame", [this] { PauseGame(); });
    callable("ResumeGame", [this] { ResumeGame(); });
    callable("ShowStoreGUI", [this] { ShowStoreGUI(); });
    callable("ShowOptionsGUI", [this] { ShowOptionsGUI(); });
    callable("StartGame", [this] { StartGame(); });
    callable("RestartLevel", [this] { RestartLevel(); });
    callable("LoadNextLevel", [this] { LoadNextLevel(); });
    callable("GoToMenu", [this] { GoToMenu(); });
    callable("HideGUIS", [this] { HideGUIS(); });
    callable("ShowGUIS", [this] { ShowGUIS(); });
}

void GameMenusController::awake() {
    if (Device* device = Engine::instance().services().device.get()) device->setKeepAwake(true);
    GameManager& game = GameManager::Instance();
    game.gameMenusController = this;
    Time::setTimeScale(1);

    setShown(MainGUI, false);
    setShown(GetReadyGUI, true);
    game.GameGUICanvas = MainGUI;
    setShown(LoadingGUI, true);
    setShown(StoreGUI, false);
    setShown(OptionsGUI, false);
    setShown(HurryUpGUI, false);
    setShown(RateGUI, false);

    CoinsTextText = label(CoinsText);
    ScoreTextText = label(ScoreText);
    TimeTextText = label(TimeText);
    game.gameCoinsObject = CoinsText;

    UpdateTimeText(StaticStrings::TimeForLevel);

    setLabel(PauseText, Catalog::text(StaticStrings::pauseText));
    setLabel(TimeoutText, Catalog::text(StaticStrings::timeoutText));
    setLabel(LevelCompleteText, Catalog::text(StaticStrings::levelCompleteText));
    setLabel(ScoreLevelFinishText, Catalog::text(StaticStrings::scoreLevelCompleteText));
    setLabel(HighscoreText, Catalog::text(StaticStrings::highscoreText));
    setShown(HighscoreText, false);
    setLabel(HurryUpText, Catalog::text(StaticStrings::hurryUpText));
}

void GameMenusController::update() {
    Device* device = Engine::instance().services().device.get();
    if (!device || !device->backKeyPressed()) return;
    // The screens' own back actions close them; the key that resumed must not pause again.
    if (!GUIActive && GameManager::Instance().gameStarted && Time::frameCount() != m_resumedFrame)
        PauseGame();
}

void GameMenusController::onApplicationPause(bool paused) {
    // Acts when the application goes to the background, unless a screen already holds the game.
    // Coming back does not resume: the pause screen stays until ResumeGame.
    if (paused && !GUIActive && GameManager::Instance().gameStarted) PauseGame();
}

void GameMenusController::UpdateScoreText(int score, bool reset) {
    int& total = GameManager::Instance().score;
    total = reset ? score : total + score;
    setLabel(ScoreTextText, Catalog::text(StaticStrings::scoreText) + "\n" + std::to_string(total));
}

void GameMenusController::UpdateCoinsText(int coins, bool reset) {
    int& total = GameManager::Instance().coins;
    total = reset ? coins : total + coins;
    setLabel(CoinsTextText, Catalog::text(StaticStrings::coinsText) + "\n" + std::to_string(total));
}

void GameMenusController::UpdateTimeText(int time) {
    setLabel(TimeTextText, Catalog::text(StaticStrings::timeText) + "\n" + std::to_string(time));
}

void GameMenusController::ShowHurryUpText() {
    setShown(HurryUpGUI, true);
    invoke("HideHurryUp", HURRY_UP_SECONDS);
}

void GameMenusController::HideHurryUp() {
    setShown(HurryUpGUI, false);
}

void GameMenusController::HideMainGUI() {
    setShown(MainGUI, false);
}

void GameMenusController::ShowControlsGUI() {
    setShown(MainGUI, true);
    if (!StaticStrings::EnableOnScreenControls || GameOptions().onScreenControls() == OnScreenControls::Never)
        setShown(ControlsGUI, false);
}

void GameMenusController::HideGUIS() {
    setShown(GUIS, false);
}

void GameMenusController::ShowGUIS() {
    setShown(GUIS, true);
}

void GameMenusController::PauseGame() {
    PlayerController* hero = GameManager::Instance().playerController;
    // Without a hero there is no running level to pause, and a finished level has its own screen
    // that must not be covered.
    if (!hero || hero->isLevelFinished()) return;
    setShown(MainGUI, false);
    freezeWithScreen(PauseGUI);
    showAds();
}

void GameMenusController::ResumeGame() {
    // Remembers the frame so that update ignores a back key press that was already used to resume.
    m_resumedFrame = Time::frameCount();
    muteMusic(false);
    GUIActive = false;
    Time::setTimeScale(1);
    ShowControlsGUI();
    // Closes whichever of the three screens is open, so pause, store and options share this one
    // way back.
    setShown(PauseGUI, false);
    setShown(StoreGUI, false);
    setShown(OptionsGUI, false);
}

void GameMenusController::ShowStoreGUI() {
    // Help bought for a hero who is dying or has finished would be coins thrown away.
    PlayerController* hero = GameManager::Instance().playerController;
    if (hero && (hero->GetDead() || hero->isLevelFinished())) return;
    setShown(MainGUI, false);
    // Opened from the pause screen, the store takes its place.
    setShown(PauseGUI, false);
    freezeWithScreen(StoreGUI);
}

void GameMenusController::ShowOptionsGUI() {
    // Options open only from a visible pause screen. Time and music are already stopped then, so
    // freezeWithScreen is not needed again.
    if (!PauseGUI || !PauseGUI->activeSelf()) return;
    setShown(PauseGUI, false);
    setShown(OptionsGUI, true);
}

void GameMenusController::TimeoutShow() {
    showTimeoutScreen(Catalog::text(StaticStrings::timeoutText));
    showAds();
}

void GameMenusController::GameOverShow() {
    showAds();
    showTimeoutScreen(Catalog::text(StaticStrings::gameOverText));
}

void GameMenusController::LevelFinishShow(bool gameComplete) {
    HideHurryUp();
    freezeWithScreen(LevelFinishGUI);
    m_gameComplete = gameComplete;
    if (gameComplete) {
        setLabel(LevelCompleteText, Catalog::text(StaticStrings::gameFinishedText));
        setShown(levelCompleteNextLevelButton, false);
        setAnchoredX(levelCompleteRestartButton, -GAME_COMPLETE_BUTTON_X);
        setAnchoredX(levelCompleteMenuButton, GAME_COMPLETE_BUTTON_X);
    }
    showAds();
}

void GameMenusController::UpdateLevelFinishScoreText(int score) {
    setLabel(ScoreLevelFinishText,
             Catalog::text(StaticStrings::scoreLevelCompleteText) + "\n" + std::to_string(score));
}

void GameMenusController::UpdateLevelFinishStars(int star) {
    // Stars count from 0: with three entries, 0 to 2 are valid. An index outside the list or an
    // empty entry is ignored.
    if (star < 0 || star >= static_cast<int>(LevelFinishStars.size()) || !LevelFinishStars[star]) return;
    if (auto* image = LevelFinishStars[star]->getComponent<UIImage>()) image->setSprite(StarEnabledSprite);
}

void GameMenusController::ShowLevelFinishHighScoreText() {
    setShown(HighscoreText, true);
}

void GameMenusController::UpdateLevelFinishBestTimeText(const std::string& text) {
    setLabel(BestTimeText, text);
}

void GameMenusController::UpdateLevelFinishHighScoreText(const std::string& text) {
    setLabel(HighscoreText, text);
}

void GameMenusController::EnableLevelFinishButtons(bool rateDialogEnabled) {
    if (!LevelFinishGUI) return;
    for (const char* name : LEVEL_FINISH_BUTTONS) {
        Transform* child = LevelFinishGUI->transform().find(name);
        UIButton* button = child ? child->gameObject().getComponent<UIButton>() : nullptr;
        if (button) button->setInteractable(true);
    }
    if (SavedProgress().countCompletionForRateDialog(rateDialogEnabled)) setShown(RateGUI, true);
    if (m_gameComplete) startRoutine(rollCredits());
}

Routine GameMenusController::rollCredits() {
    co_await WaitRealSeconds{CREDITS_DELAY};
    while (RateGUI && RateGUI->activeInHierarchy())
        co_await WaitFrame{};
    if (LevelFinishGUI && LevelFinishGUI->activeInHierarchy()) setShown(CreditsGUI, true);
}

void GameMenusController::StartGame() {
    Time::setTimeScale(1);
    GameManager& game = GameManager::Instance();
    // Goes through the registered controller, which may be another instance than this one, and
    // starts no timer when none is registered.
    if (!game.gameMenusController) return;
    game.gameMenusController->ShowControlsGUI();
    if (game.playerController) game.playerController->startTimer();
}

void GameMenusController::RestartLevel() {
    // Reloads the scene without GameManager's Reset or a new level number, unlike the two methods
    // below.
    leaveLevel(GAME_SCENE);
    showAds();
}

void GameMenusController::LoadNextLevel() {
    GameManager& game = GameManager::Instance();
    const int next = game.CurrentLevel + 1;
    // If levelHasMap is not set, the next level is taken to exist. If it reports no map, say for
    // 12 after 11, the method leaves before CurrentLevel is raised.
    if (levelHasMap && !levelHasMap(next)) {
        Log::debug("GameMenusController: level " + std::to_string(next) +
                   " has no map yet; going to the menu instead");
        GoToMenu();
        return;
    }
    // The number must be set before the load, because the same game scene serves every level.
    game.CurrentLevel = next;
    game.Reset();
    leaveLevel(GAME_SCENE);
}

void GameMenusController::GoToMenu() {
    GameManager& game = GameManager::Instance();
    game.Reset();
    // Where no menu scene is registered, the game scene is loaded at level 1 instead.
    if (Engine::instance().scenes().hasScene(MENU_SCENE)) {
        leaveLevel(MENU_SCENE);
        return;
    }
    game.CurrentLevel = 1;
    leaveLevel(GAME_SCENE);
}

// The common way to stop play for a screen. GUIActive keeps the back key and an application pause
// from opening the pause screen on top.
void GameMenusController::freezeWithScreen(GameObject* screen) {
    muteMusic(true);
    GUIActive = true;
    Time::setTimeScale(0);
    setShown(screen, true);
}

void GameMenusController::showTimeoutScreen(const std::string& title) {
    setLabel(TimeoutText, title);
    setShown(MainGUI, false);
    freezeWithScreen(TimeoutGUI);
}

void GameMenusController::leaveLevel(const std::string& scene) {
    // The loading screen goes up before the load is requested, so it covers the level that is
    // being left.
    setShown(LoadingGUI, true);
    Engine::instance().scenes().loadScene(scene);
}

void GameMenusController::showAds() {
    // Without an ads controller this does nothing, and the calling screen works the same.
    if (AdsControl* control = AdsControl::Instance()) control->showAds();
}
