#include "screens/StartGame.hpp"

#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "screens/DialogGUIController.hpp"
#include "screens/LevelButton.hpp"
#include "screens/LevelSelectWorldView.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"

#include <algorithm>
#include <utility>

namespace {
void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setGlobalVolume(float volume) {
    if (Audio* audio = Engine::instance().services().audio.get()) audio->setGlobalVolume(volume);
}

Device* device() {
    return Engine::instance().services().device.get();
}
} // namespace

StartGame::StartGame() {
    callable("MuteSounds", [this] { MuteSounds(); });
    callable("ShowLevelSelectGUI", [this] { ShowLevelSelectGUI(); });
    callable("ShowMainMenuGUI", [this] { ShowMainMenuGUI(); });
    callable("ShowOptionsGUI", [this] { ShowOptionsGUI(); });
    callable("ShowProfilesGUI", [this] { ShowProfilesGUI(); });
    callable("RateButton", [this] { RateButton(); });
}

// Adding one less than a full page before dividing rounds up: at 20 levels a page, 40 levels give
// 59 / 20 = 2 pages and 41 give 60 / 20 = 3.
int StartGame::worldsCount() {
    const int perWorld = LevelSelectWorldView::LEVELS_PER_WORLD;
    return (StaticStrings::LevelsCount + perWorld - 1) / perWorld;
}

// Levels count from 1 and pages from 0, hence the subtraction: level 20 gives 19 / 20 = 0, level
// 21 gives 20 / 20 = 1.
int StartGame::firstWorldShown(int maxUnlockedLevel) {
    // Truncates toward zero, so a fresh store (0) opens the first world too.
    return (maxUnlockedLevel - 1) / LevelSelectWorldView::LEVELS_PER_WORLD;
}

void StartGame::start() {
    Time::setTimeScale(1);
    // A later menu's holder removes itself at the end of this frame; the one that lives on is kept.
    if (DialogGUIController::instance) DialogGUI = &DialogGUIController::instance->gameObject();
    setShown(DialogGUI, true);
    SavedProgress progress;
    if (progress.isSoundSwitchedOff()) {
        showSoundSprite(1);
        setGlobalVolume(0);
    }
    if (Device* d = device()) d->setTargetFrameRate(StaticStrings::TargetFrameRate);

    GameManager& game = GameManager::Instance();
    if (game.firstStart || reopenOptions || reopenProfiles) {
        game.firstStart = false;
        setShown(LevelSelectGUI, false);
    } else {
        ShowLevelSelectGUI();
    }
    setShown(MenuGUI, true);
    game.loadingGUIMenu = LoadingGUI;

    setShown(CookiesGUI, false);
    if (progress.cookiesNoticeDueNow()) setShown(CookiesGUI, true);
    InitWorldsGUI();
    if (std::exchange(reopenOptions, false)) ShowOptionsGUI();
    if (std::exchange(reopenProfiles, false)) ShowProfilesGUI();
}

// Call once per menu: the shift is relative to where the container stands, and the pages are added
// to those already there.
void StartGame::InitWorldsGUI() {
    const int page = firstWorldShown(SavedProgress().maxUnlockedLevel());
    RectTransform* container = ButtonsGUI ? ButtonsGUI->getComponent<RectTransform>() : nullptr;
    if (!container) return;
    // The container's scale turns a page width into the units of its offsets: page 2 at scale 0.5
    // moves it by one full PAGE_WIDTH. Both offsets move equally, so its size stays the same.
    const float shift =
        LevelSelectWorldView::PAGE_WIDTH * ButtonsGUI->transform().localScale().x * static_cast<float>(page);
    container->setOffsetMin({container->offsetMin().x - shift, container->offsetMin().y});
    container->setOffsetMax({container->offsetMax().x - shift, container->offsetMax().y});

    for (int index = 0; index < worldsCount(); ++index) {
        GameObject* object = Templates::instantiate(levelSelectWorldView, {0, 0, 0}, ButtonsGUI);
        LevelSelectWorldView* view = object ? object->getComponent<LevelSelectWorldView>() : nullptr;
        if (!view) return;
        view->unlockAllLevels = unlockAllLevels;
        view->Init(index);
    }
    // Comes after the loop because the buttons it searches belong to the new pages; a fresh
    // store's 0 is raised to 1, the first level.
    focusLevel(std::max(1, SavedProgress().maxUnlockedLevel()));
}

void StartGame::focusLevel(int level) {
    auto* navigator = LevelSelectGUI ? LevelSelectGUI->getComponent<UIFocusNavigator>() : nullptr;
    if (!navigator || !ButtonsGUI) return;
    for (LevelButton* button : ButtonsGUI->getComponentsInChildren<LevelButton>(true))
        if (button->lvl == level) navigator->setFirstSelected(button->gameObject().getComponent<UIButton>());
}

void StartGame::MuteSounds() {
    // The toggle returns the new state: true means the sound is now off.
    if (SavedProgress().toggleSoundSwitch()) {
        setGlobalVolume(0);
        showSoundSprite(1);
    } else {
        setGlobalVolume(1);
        showSoundSprite(0);
    }
}

void StartGame::ShowLevelSelectGUI() {
    setShown(LevelSelectGUI, true);
    setShown(BackToMainScreen, true);
}

void StartGame::ShowMainMenuGUI() {
    setShown(LevelSelectGUI, false);
}

void StartGame::ShowOptionsGUI() {
    setShown(OptionsGUI, true);
}

void StartGame::ShowProfilesGUI() {
    setShown(ProfilesGUI, true);
}

void StartGame::RateButton() {
    if (Device* d = device()) d->openStorePage(d->applicationId());
}

void StartGame::showSoundSprite(int index) {
    UIImage* image = SoundButton ? SoundButton->getComponent<UIImage>() : nullptr;
    // An index beyond the list leaves the current picture in place.
    if (image && index < static_cast<int>(soundSprites.size()))
        image->setSprite(soundSprites[static_cast<std::size_t>(index)]);
}
