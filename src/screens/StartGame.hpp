#pragma once

#include "config/StaticStrings.hpp"

#include "platform/core/Behaviour.hpp"

#include <string>
#include <vector>

class GameObject;
struct Sprite;

/// The menu: the title screen with the sound switch and the rate button, and the level selection
/// with one page per world, opened on the world of the highest unlocked level. Shows the cookies
/// notice on the first start of an installation and the title only on the first start of a process.
class StartGame : public Behaviour {
public:
    StartGame();

    GameObject* LoadingGUI = nullptr;
    GameObject* MenuGUI = nullptr;
    GameObject* LevelSelectGUI = nullptr;
    GameObject* OptionsGUI = nullptr;
    GameObject* ProfilesGUI = nullptr;
    GameObject* ButtonsGUI = nullptr;
    GameObject* DialogGUI = nullptr;
    GameObject* CookiesGUI = nullptr;
    GameObject* BackToMainScreen = nullptr;
    /// Template of one world page.
    std::string levelSelectWorldView;
    GameObject* SoundButton = nullptr;
    /// Entry 0: sound on, entry 1: sound off.
    std::vector<const Sprite*> soundSprites;
    /// Passed to every page; the configuration's unless changed (tests).
    bool unlockAllLevels = StaticStrings::UnlockAllLevels;

    /// Set before the menu is loaded again to open it on the options (a new language was chosen).
    static inline bool reopenOptions = false;
    /// Set before the menu is loaded again to open it on the players (another one was chosen).
    static inline bool reopenProfiles = false;

    void start() override;

    void MuteSounds();
    void ShowLevelSelectGUI();
    void ShowMainMenuGUI();
    void RateButton();
    void ShowOptionsGUI();
    void ShowProfilesGUI();
    void InitWorldsGUI();

    /// Number of world pages: `LevelsCount` / 20 rounded up.
    static int worldsCount();
    /// The page the level selection opens on for the stored highest unlocked level.
    static int firstWorldShown(int maxUnlockedLevel);

private:
    void showSoundSprite(int index);
    /// Keys on the level selection start on the button of `level`.
    void focusLevel(int level);
};
