#pragma once

#include "platform/core/Behaviour.hpp"

#include <functional>
#include <string>

class GameObject;
class UISlider;

/// The options screen: music and effects volumes, full screen, the on-screen controls, and erasing the
/// saved progress behind a confirmation. Every change is saved and takes effect at once. The screen
/// comes from another one (the pause screen) and goes back to it when closed.
class OptionsGUIController : public Behaviour {
public:
    /// Volume step of the buttons beside the sliders (the keys' and pads' way to change it), in percent.
    static constexpr int VOLUME_STEP = 10;

    OptionsGUIController();

    UISlider* MusicSlider = nullptr;
    UISlider* EffectsSlider = nullptr;
    /// Labels beside the sliders with the volume in percent.
    GameObject* MusicValue = nullptr;
    GameObject* EffectsValue = nullptr;
    /// Labels of the two switches, "On" or "Off".
    GameObject* FullScreenValue = nullptr;
    GameObject* ControlsValue = nullptr;
    /// Label of the language's button: "Automatic" or the language's own name; null where the
    /// language is not chosen.
    GameObject* LanguageValue = nullptr;
    /// Labels of the assists: the game speed in percent, "On" or "Off".
    GameObject* GameSpeedValue = nullptr;
    GameObject* KeepPowerValue = nullptr;
    /// The controls screen, opened from here.
    GameObject* ControlsGUI = nullptr;
    /// The question asked before the progress is erased, with its yes and no buttons.
    GameObject* ConfirmGUI = nullptr;
    /// Template of the message that confirms the erasing.
    std::string toastPrefab = "toastPrefab";
    /// The screen shown again when the options close.
    GameObject* returnScreen = nullptr;
    /// Called once the progress has been erased, for screens that show it.
    std::function<void()> onProgressReset;
    /// Called once another language has been chosen, for screens that build their texts again.
    std::function<void()> onLanguageChanged;

    void awake() override;
    /// Each time the screen is shown it reads the saved settings, and the question is closed.
    void onEnable() override;

    void ToggleFullScreen();
    void ToggleOnScreenControls();
    /// Chooses the next language: the system's, then each catalog's in turn.
    void NextLanguage();
    /// Chooses the next game speed: 100 %, 85 %, 70 %, then 100 % again.
    void NextGameSpeed();
    void ToggleKeepPower();
    /// Opens the controls screen in place of this one.
    void ShowControls();
    /// Opens the question; only its yes erases.
    void AskResetProgress();
    /// Erases the progress when the question is open (coins, scores, stars, unlocked levels).
    void ResetProgress();
    void CancelResetProgress();
    /// The back action: closes an open question first, else the screen.
    void Back();
    void CloseOptions();

private:
    /// Moves a slider one step down (-1) or up (1); the slider saves and applies the new volume.
    void stepVolume(UISlider* slider, int direction);
    void showValues();
    void showToast(const std::string& text);
};
