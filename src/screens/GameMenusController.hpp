#pragma once

#include "config/StaticStrings.hpp"

#include "platform/core/Behaviour.hpp"

#include <functional>
#include <string>
#include <vector>

class GameObject;
class UIText;
struct Sprite;

/// Everything drawn over the level: the heads-up display with the on-screen controls, the hurry-up
/// banner and the pause, store, time-out / game-over, rate and level-complete screens. Freezes the
/// game by the time scale, mutes the music, and leaves the level by loading a scene. Registers in the
/// game state when its scene starts; the screens' buttons call its operations.
class GameMenusController : public Behaviour {
public:
    GameMenusController();

    GameObject* GUIS = nullptr;
    GameObject* MainGUI = nullptr;
    GameObject* ControlsGUI = nullptr;
    GameObject* LoadingGUI = nullptr;
    GameObject* PauseGUI = nullptr;
    GameObject* GetReadyGUI = nullptr;
    GameObject* TimeoutGUI = nullptr;
    GameObject* StoreGUI = nullptr;
    /// The options screen, opened from the pause screen; it goes back there when closed.
    GameObject* OptionsGUI = nullptr;
    GameObject* RateGUI = nullptr;
    /// The ending's credits, rolled over the "GAME FINISHED" screen once its count-up has ended.
    GameObject* CreditsGUI = nullptr;
    GameObject* LevelFinishGUI = nullptr;
    std::vector<GameObject*> LevelFinishStars;
    const Sprite* StarEnabledSprite = nullptr;
    GameObject* HurryUpGUI = nullptr;
    GameObject* PauseText = nullptr;
    GameObject* TimeoutText = nullptr;
    GameObject* LevelCompleteText = nullptr;
    GameObject* ScoreLevelFinishText = nullptr;
    GameObject* HighscoreText = nullptr;
    /// Beside the score on the level-complete screen: the level's best time, empty until it is known.
    GameObject* BestTimeText = nullptr;
    GameObject* ScoreText = nullptr;
    GameObject* TimeText = nullptr;
    GameObject* CoinsText = nullptr;
    GameObject* HurryUpText = nullptr;
    GameObject* levelCompleteRestartButton = nullptr;
    GameObject* levelCompleteNextLevelButton = nullptr;
    GameObject* levelCompleteMenuButton = nullptr;
    UIText* CoinsTextText = nullptr;
    UIText* TimeTextText = nullptr;
    UIText* ScoreTextText = nullptr;
    bool GUIActive = false;
    /// Says whether level n has a map to play; set by the scene. When unset every level has one.
    std::function<bool(int level)> levelHasMap;

    void awake() override;
    /// The back key (Escape on desktop) pauses the level during play; on the screens their focus
    /// navigators hear it (resume from the pause screen and the store, back from the options).
    void update() override;
    void onApplicationPause(bool paused) override;

    void UpdateScoreText(int score, bool reset);
    void UpdateCoinsText(int coins, bool reset);
    void UpdateTimeText(int time);
    void ShowHurryUpText();
    void HideHurryUp();
    void HideMainGUI();
    void ShowControlsGUI();
    void HideGUIS();
    void ShowGUIS();
    void PauseGame();
    void ResumeGame();
    /// Nothing while the hero is dying or has finished the level.
    void ShowStoreGUI();
    /// From the pause screen only: the options take its place while the game stays frozen.
    void ShowOptionsGUI();
    void TimeoutShow();
    void GameOverShow();
    void LevelFinishShow(bool gameComplete);
    void UpdateLevelFinishScoreText(int score);
    void UpdateLevelFinishStars(int star);
    void ShowLevelFinishHighScoreText();
    void UpdateLevelFinishHighScoreText(const std::string& text);
    void UpdateLevelFinishBestTimeText(const std::string& text);
    /// The rate dialog's switch is the configuration's unless given (tests). After the final level the
    /// credits follow `CREDITS_DELAY` real seconds later (once a rate dialog is closed), unless the
    /// player has left the screen by then.
    void EnableLevelFinishButtons(bool rateDialogEnabled = StaticStrings::EnableRateDialog);
    /// Real seconds the "GAME FINISHED" screen shows its result before the credits roll.
    static constexpr float CREDITS_DELAY = 3;
    void StartGame();
    void RestartLevel();
    /// A next level without a map is not loaded: the log says so and the game goes to the menu.
    void LoadNextLevel();
    /// Loads the menu scene; a game without one (tests) plays the first level instead.
    void GoToMenu();

private:
    void freezeWithScreen(GameObject* screen);
    void showTimeoutScreen(const std::string& title);
    void leaveLevel(const std::string& scene);
    void showAds();
    Routine rollCredits();

    unsigned long long m_resumedFrame = ~0ULL;
    bool m_gameComplete = false;
};
