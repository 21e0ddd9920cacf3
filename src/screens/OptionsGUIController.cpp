#include "screens/OptionsGUIController.hpp"

#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/GameOptions.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "screens/GameMenusController.hpp"
#include "screens/ToastController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIText.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void setLabel(GameObject* object, const std::string& text) {
    if (UIText* label = object ? object->getComponent<UIText>() : nullptr) label->setText(text);
}

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

const std::string& switchText(bool on) {
    return on ? Catalog::text(StaticStrings::switchOnText) : Catalog::text(StaticStrings::switchOffText);
}

const std::string& controlsText(OnScreenControls when) {
    switch (when) {
    case OnScreenControls::Always:
        return Catalog::text(StaticStrings::controlsAlwaysText);
    case OnScreenControls::Never:
        return Catalog::text(StaticStrings::controlsNeverText);
    default:
        return Catalog::text(StaticStrings::controlsAutomaticText);
    }
}

/// Automatic, then always, then never, then automatic again.
OnScreenControls nextChoice(OnScreenControls when) {
    switch (when) {
    case OnScreenControls::Automatic:
        return OnScreenControls::Always;
    case OnScreenControls::Always:
        return OnScreenControls::Never;
    default:
        return OnScreenControls::Automatic;
    }
}

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

int percentOf(float share) {
    // Rounded, since a plain cast would turn a share a hair below a whole percent into the percent
    // beneath it.
    return static_cast<int>(std::lround(share * GameOptions::FULL_VOLUME));
}

float shareOf(int percent) {
    return static_cast<float>(percent) / GameOptions::FULL_VOLUME;
}

void showControls(bool shown) {
    GameMenusController* menus = GameManager::Instance().gameMenusController;
    // The player's choice cannot override the configuration: both must allow the controls. Without
    // a menus controller there is nothing to show or hide.
    if (menus) setShown(menus->ControlsGUI, shown && StaticStrings::EnableOnScreenControls);
}

} // namespace

OptionsGUIController::OptionsGUIController() {
    callable("ToggleFullScreen", [this] { ToggleFullScreen(); });
    callable("ToggleOnScreenControls", [this] { ToggleOnScreenControls(); });
    callable("NextLanguage", [this] { NextLanguage(); });
    callable("ShowControls", [this] { ShowControls(); });
    callable("NextGameSpeed", [this] { NextGameSpeed(); });
    callable("ToggleKeepPower", [this] { ToggleKeepPower(); });
    callable("AskResetProgress", [this] { AskResetProgress(); });
    callable("ResetProgress", [this] { ResetProgress(); });
    callable("CancelResetProgress", [this] { CancelResetProgress(); });
    callable("MusicDown", [this] { stepVolume(MusicSlider, -1); });
    callable("MusicUp", [this] { stepVolume(MusicSlider, 1); });
    callable("EffectsDown", [this] { stepVolume(EffectsSlider, -1); });
    callable("EffectsUp", [this] { stepVolume(EffectsSlider, 1); });
    callable("Back", [this] { Back(); });
    callable("CloseOptions", [this] { CloseOptions(); });
}

void OptionsGUIController::awake() {
    // The share is stored as a whole percent, and showValues then puts the slider on that stored
    // value.
    if (MusicSlider)
        MusicSlider->onValueChanged([this](float share) {
            GameOptions().setMusicVolume(percentOf(share));
            showValues();
        });
    if (EffectsSlider)
        EffectsSlider->onValueChanged([this](float share) {
            GameOptions().setEffectsVolume(percentOf(share));
            showValues();
        });
}

void OptionsGUIController::onEnable() {
    // A question left open when the screen was last hidden must not greet the player on return.
    setShown(ConfirmGUI, false);
    showValues();
}

void OptionsGUIController::ToggleFullScreen() {
    GameOptions options;
    options.setFullScreen(!options.fullScreenNow());
    showValues();
}

void OptionsGUIController::ToggleOnScreenControls() {
    GameOptions options;
    const OnScreenControls when = nextChoice(options.onScreenControls());
    options.setOnScreenControls(when);
    showControls(when != OnScreenControls::Never);
    showValues();
}

void OptionsGUIController::NextLanguage() {
    GameOptions options;
    const std::string chosen = options.language();
    const std::vector<std::string>& codes = Catalog::languages();
    auto it = std::find(codes.begin(), codes.end(), chosen);
    // The system's language comes before the first and after the last.
    const std::string next = it == codes.end()              ? codes.front()
                             : std::next(it) == codes.end() ? ""
                                                            : *std::next(it);
    options.setLanguage(next);
    showValues();
    if (onLanguageChanged) onLanguageChanged();
}

void OptionsGUIController::NextGameSpeed() {
    GameOptions options;
    const int* speeds = std::begin(GameOptions::GAME_SPEEDS);
    const int* end = std::end(GameOptions::GAME_SPEEDS);
    const int* at = std::find(speeds, end, options.gameSpeed());
    options.setGameSpeed(at == end || at + 1 == end ? *speeds : *(at + 1));
    showValues();
}

void OptionsGUIController::ToggleKeepPower() {
    GameOptions options;
    options.setKeepPowerAfterHit(!options.keepPowerAfterHit());
    showValues();
}

void OptionsGUIController::ShowControls() {
    if (!ControlsGUI) return;
    gameObject().setActive(false);
    ControlsGUI->setActive(true);
}

void OptionsGUIController::AskResetProgress() {
    setShown(ConfirmGUI, true);
}

void OptionsGUIController::ResetProgress() {
    if (!ConfirmGUI || !ConfirmGUI->activeSelf()) return;
    setShown(ConfirmGUI, false);
    SavedProgress().resetProgress();
    // The coins of this attempt were the saved ones; left in play, a checkpoint would save them again.
    GameManager& game = GameManager::Instance();
    if (game.gameMenusController)
        game.gameMenusController->UpdateCoinsText(0, true);
    else
        game.coins = 0;
    showToast(Catalog::text(StaticStrings::resetProgressDoneText));
    if (onProgressReset) onProgressReset();
}

void OptionsGUIController::CancelResetProgress() {
    setShown(ConfirmGUI, false);
}

void OptionsGUIController::Back() {
    // Going back leaves one layer at a time: an open question is cancelled first, and the next
    // call closes the screen.
    if (ConfirmGUI && ConfirmGUI->activeSelf())
        CancelResetProgress();
    else
        CloseOptions();
}

void OptionsGUIController::CloseOptions() {
    // The time scale is left alone, so a game frozen by the pause screen stays frozen on the way
    // back to it.
    gameObject().setActive(false);
    setShown(returnScreen, true);
}

void OptionsGUIController::stepVolume(UISlider* slider, int direction) {
    // Direction is -1 or 1 and gives the step its sign. Nothing is saved here; storing the volume
    // belongs to the slider handlers set in awake.
    if (slider) slider->nudge(shareOf(direction * VOLUME_STEP));
}

void OptionsGUIController::showValues() {
    GameOptions options;
    const int music = options.musicVolume();
    const int effects = options.effectsVolume();
    if (MusicSlider) MusicSlider->setValue(shareOf(music));
    if (EffectsSlider) EffectsSlider->setValue(shareOf(effects));
    setLabel(MusicValue, percentText(music));
    setLabel(EffectsValue, percentText(effects));
    setLabel(FullScreenValue, switchText(options.fullScreenNow()));
    setLabel(ControlsValue, controlsText(options.onScreenControls()));
    setLabel(GameSpeedValue, percentText(options.gameSpeed()));
    setLabel(KeepPowerValue, switchText(options.keepPowerAfterHit()));
    const std::string language = options.language();
    setLabel(LanguageValue, language.empty() ? Catalog::text(StaticStrings::automaticLanguageText)
                                             : Catalog::languageName(language));
}

void OptionsGUIController::showToast(const std::string& text) {
    // Beside the screen rather than on it, so that closing the screen does not cut the message short.
    Transform* parent = transform().parent();
    // With no parent to hold it, the message falls back to this object and then disappears when
    // the screen is closed.
    GameObject* toast =
        Templates::instantiate(toastPrefab, {0, 0, 0}, parent ? &parent->gameObject() : &gameObject());
    if (auto* controller = toast ? toast->getComponent<ToastController>() : nullptr)
        controller->SetText(text);
}
