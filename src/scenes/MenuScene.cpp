#include "scenes/MenuScene.hpp"

#include "ads/AdsObjects.hpp"
#include "audio/GameAudio.hpp"
#include "scenes/MenuSceneUI.hpp"
#include "screens/DialogGUIController.hpp"
#include "screens/StartGame.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Templates.hpp"

namespace {
/// The holder that outlives the menu; its child carries the house-advertisement controller.
GameObject& dialogHolder() {
    return Templates::instantiate(
        [](GameObject& root) {
            auto& holder = root.addComponent<DialogGUIController>();
            holder.Other = &GameObject::create("HouseAdsController", &root);
            AdsObjects::addHouseAds(*holder.Other);
        },
        "DialogGUI", {0, 0, 0});
}

/// The menu's controller object: the menu music first (a level button stops the first sound source
/// it finds here), then the button click and the menu behaviour.
StartGame& menuController() {
    GameObject& controller = GameObject::create("MenuController");
    auto& music = controller.addComponent<AudioSource>();
    music.setClip(GameAudio::loadClip("MenuMusic"));
    music.setLoop(true);
    music.play();
    GameAudio::addSoundsManager(controller);
    return controller.addComponent<StartGame>();
}
} // namespace

void MenuScene::registerWith(SceneManager& scenes) {
    scenes.registerScene(NAME, build);
}

void MenuScene::build(Scene&) {
    AdsObjects::createControllers();
    StartGame& menu = menuController();
    MenuSceneUI::build(menu);
    menu.DialogGUI = &dialogHolder();
}
