#include "screens/StoreWorld.hpp"

#include "ads/AdsController.hpp"

#include "platform/ads/ScriptedAdvertising.hpp"
#include "platform/ui/UIButton.hpp"

using storetest::StoreWorld;

namespace {

/// The store's world with the mediation controller the menu leaves behind, on scripted advertising.
struct StoreWithAds : StoreWorld {
    StoreWithAds() {
        engine.services().advertising = std::make_unique<ScriptedAdvertising>();
        GameObject::create("AdsController").addComponent<AdsController>();
    }
    ScriptedAdvertising& ads() { return static_cast<ScriptedAdvertising&>(*engine.services().advertising); }
};

TEST(CoinStoreVideo, AVideoWatchedToTheEndPaysItsCoinsSavedAndShownOnBothLabels) {
    StoreWithAds world;
    world.heroInStore(10);
    UIButton* video = world.store->WatchVideoCoins->getComponent<UIButton>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->interactable());
    video->click();
    ASSERT_NE(world.ads().shown(), nullptr);
    EXPECT_EQ(world.ads().shown()->kind(), AdKind::Video);
    EXPECT_EQ(GameManager::Instance().coins, 10) << "nothing is paid before the end";

    world.ads().endShown(AdOutcome::Finished);
    world.frames(1);
    EXPECT_EQ(GameManager::Instance().coins, 25);
    EXPECT_EQ(world.prefs().getInt("COINS", -1), 25);
    EXPECT_EQ(StoreWorld::label(world.store->Coins), "Coins: 25");
    EXPECT_EQ(StoreWorld::label(GameManager::Instance().gameCoinsObject), "Coins:\n25");
}

TEST(CoinStoreVideo, ASkippedVideoPaysNothing) {
    StoreWithAds world;
    world.heroInStore(10);
    world.store->ShowVideoAd();
    world.ads().endShown(AdOutcome::Skipped);
    world.frames(1);
    EXPECT_EQ(GameManager::Instance().coins, 10);
    EXPECT_FALSE(world.prefs().hasKey("COINS"));
}

} // namespace
