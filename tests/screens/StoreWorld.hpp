#pragma once

#include "../player/PlayerWorld.hpp"

#include "screens/StoreGUIController.hpp"
#include "scenes/GameSceneUI.hpp"
#include "screens/ToastController.hpp"
#include "templates/ObjectTemplates.hpp"
#include "templates/ScreenTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"

#include <string>
#include <vector>

namespace storetest {

/// The hero's world with the level objects, the toast and the game scene's screens, the store among
/// them, so that purchases reach a real hero, real blocks and the real store file.
struct StoreWorld : playertest::PlayerWorld {
    GameMenusController* menus = nullptr;
    StoreGUIController* store = nullptr;

    StoreWorld() {
        Assets::setDirectory(testsupport::assetsDir());
        engine.services().audio = std::make_unique<HeadlessAudio>();
        defineObjectTemplates();
        defineScreenTemplates();
        menus = &GameSceneUI::build();
        store = menus->StoreGUI->getComponent<StoreGUIController>();
    }
    ~StoreWorld() { Assets::setDirectory({}); }

    /// The hero with `coins` in the game state and the store open over the frozen level, once the
    /// level-start banner has played.
    PlayerController& heroInStore(int coins) {
        PlayerController& player = standingHero();
        runUntil([this] { return !menus->GetReadyGUI->activeInHierarchy(); });
        GameManager::Instance().coins = coins;
        menus->ShowStoreGUI();
        frames(1);
        return player;
    }
    /// The texts of the toasts over the screens now, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (ToastController* toast : menus->GUIS->getComponentsInChildren<ToastController>())
            texts.push_back(label(toast->text));
        return texts;
    }
    static std::string label(const GameObject* object) {
        const UIText* text = object ? object->getComponent<UIText>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    static std::string offerLabel(const GameObject* offer, const char* child) {
        const Transform* found = offer ? offer->transform().find(child) : nullptr;
        return found ? label(&found->gameObject()) : "<no " + std::string(child) + ">";
    }
    Preferences& prefs() { return *engine.services().preferences; }
};

} // namespace storetest
