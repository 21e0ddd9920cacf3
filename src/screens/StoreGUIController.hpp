#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

class GameObject;

/// The coin store inside a level: four offers paid from the game state's coins, saved at once, and a
/// rewarded video that pays coins. The level screens show it over the frozen game and close it with
/// `ResumeGame`.
class StoreGUIController : public Behaviour {
public:
    StoreGUIController();

    GameObject* background = nullptr;
    /// Template of the message that confirms or refuses a purchase.
    std::string toastPrefab = "toastPrefab";
    GameObject* Coins = nullptr;
    /// The offers; each has a child "Title" and a child "Price" with a text label, and is a button.
    GameObject* Strawberry = nullptr;
    GameObject* Lollipop = nullptr;
    GameObject* Shield = nullptr;
    GameObject* ShowHiddenBlocks = nullptr;
    GameObject* WatchVideoCoins = nullptr;

    /// Registers the coin label, shows the world's picture and writes the offers' titles and prices.
    void awake() override;
    /// Every time the store is shown the coin label shows the coins owned.
    void onEnable() override;

    void BuyStrawberry();
    void BuyLollipop();
    void BuyShield();
    void BuyHiddenBlocks();
    void ShowVideoAd();

    /// Makes every hidden block of the scene that has not been struck yet drawn and solid.
    static void RevealHiddenBlocks();

private:
    /// Charges `price` for `effect`, or refuses with a toast when the coins do not reach it.
    template <typename Effect> void buy(int price, Effect effect);
    void updateCoinsTexts();
    void showToast(const std::string& text);
};
