#include "screens/StoreGUIController.hpp"

#include "ads/AdsController.hpp"
#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "player/PlayerController.hpp"
#include "screens/ToastController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

const char* const HIDDEN_BLOCK_TAG = "Bonus_Block_Hidden";

GameObject* child(GameObject* parent, std::string_view name) {
    Transform* found = parent ? parent->transform().find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void setLabel(GameObject* object, const std::string& text) {
    if (UIText* label = object ? object->getComponent<UIText>() : nullptr) label->setText(text);
}

void setOffer(GameObject* offer, const std::string& title, const std::string& price) {
    setLabel(child(offer, "Title"), title);
    setLabel(child(offer, "Price"), price);
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string priceText(int price) {
    return std::to_string(price) + " " + Catalog::text(lowerCase(StaticStrings::StoreCoinsText));
}

void setActive(GameObject* object) {
    if (object) object->setActive(true);
}

} // namespace

StoreGUIController::StoreGUIController() {
    callable("BuyStrawberry", [this] { BuyStrawberry(); });
    callable("BuyLollipop", [this] { BuyLollipop(); });
    callable("BuyShield", [this] { BuyShield(); });
    callable("BuyHiddenBlocks", [this] { BuyHiddenBlocks(); });
    callable("ShowVideoAd", [this] { ShowVideoAd(); });
}

void StoreGUIController::awake() {
    GameManager& game = GameManager::Instance();
    game.storeCoinsObject = Coins;
    if (UIImage* image = background ? background->getComponent<UIImage>() : nullptr)
        image->setSprite(game.menusBackSprite);
    setOffer(Strawberry, Catalog::text(StaticStrings::StorePriceStrawberryText),
             priceText(StaticStrings::StorePriceStrawberry));
    setOffer(Lollipop, Catalog::text(StaticStrings::StorePriceLollipopText),
             priceText(StaticStrings::StorePriceLollipop));
    setOffer(Shield, Catalog::text(StaticStrings::StorePriceShieldText),
             priceText(StaticStrings::StorePriceShield));
    setOffer(ShowHiddenBlocks, Catalog::text(StaticStrings::StorePriceShowHiddenText),
             priceText(StaticStrings::StorePriceShowHidden));
    setOffer(WatchVideoCoins,
             std::to_string(StaticStrings::StorePriceCoinsRewardForWatchVideo) + " " +
                 Catalog::text(StaticStrings::StoreCoinsText),
             Catalog::text(StaticStrings::StorePriceWatchVideo));
}

void StoreGUIController::onEnable() {
    // Without the advertising (a level started straight from the command line) no video can be shown,
    // so the offer is greyed rather than promising coins.
    if (UIButton* video = WatchVideoCoins ? WatchVideoCoins->getComponent<UIButton>() : nullptr)
        video->setInteractable(GameManager::Instance().adsController != nullptr);
    setLabel(Coins,
             Catalog::text(StaticStrings::coinsText) + " " + std::to_string(GameManager::Instance().coins));
}

void StoreGUIController::BuyStrawberry() {
    buy(StaticStrings::StorePriceStrawberry, [](PlayerController& hero) { hero.IncreaseLifeTo(2); });
}

void StoreGUIController::BuyLollipop() {
    buy(StaticStrings::StorePriceLollipop, [](PlayerController& hero) { hero.IncreaseLifeTo(3); });
}

void StoreGUIController::BuyShield() {
    buy(StaticStrings::StorePriceShield, [](PlayerController& hero) { hero.StartProtectedByStar(0); });
}

void StoreGUIController::BuyHiddenBlocks() {
    buy(StaticStrings::StorePriceShowHidden, [](PlayerController&) { RevealHiddenBlocks(); });
}

void StoreGUIController::ShowVideoAd() {
    if (AdsController* ads = GameManager::Instance().adsController) ads->ShowVideoAd();
}

void StoreGUIController::RevealHiddenBlocks() {
    for (GameObject* block : GameObject::findGameObjectsWithTag(HIDDEN_BLOCK_TAG)) {
        setActive(child(block, "Edges"));
        setActive(child(block, "NearDetectors"));
        GameObject* sprite = child(block, "Bonus_Block_Object");
        if (auto* renderer = sprite ? sprite->getComponent<SpriteRenderer>() : nullptr)
            renderer->setEnabled(true);
    }
}

template <typename Effect> void StoreGUIController::buy(int price, Effect effect) {
    GameManager& game = GameManager::Instance();
    if (game.coins < price) {
        showToast(Catalog::text(StaticStrings::purchaseFailedText));
        return;
    }
    if (!game.playerController) return;
    effect(*game.playerController);
    showToast(Catalog::text(StaticStrings::purchaseCompleteText));
    game.coins -= price;
    updateCoinsTexts();
}

void StoreGUIController::updateCoinsTexts() {
    GameManager& game = GameManager::Instance();
    SavedProgress().setCoins(game.coins);
    const std::string coins = std::to_string(game.coins);
    setLabel(game.gameCoinsObject, Catalog::text(StaticStrings::coinsText) + "\n" + coins);
    setLabel(game.storeCoinsObject, Catalog::text(StaticStrings::coinsText) + " " + coins);
}

void StoreGUIController::showToast(const std::string& text) {
    // Beside the screen rather than on it, so that closing the screen does not cut the message short.
    Transform* parent = transform().parent();
    GameObject* toast =
        Templates::instantiate(toastPrefab, {0, 0, 0}, parent ? &parent->gameObject() : &gameObject());
    if (auto* controller = toast ? toast->getComponent<ToastController>() : nullptr)
        controller->SetText(text);
}
