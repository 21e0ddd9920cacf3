#include "screens/StoreWorld.hpp"

#include "objects/Block_Bonus_Hidden.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/UIButton.hpp"

using storetest::StoreWorld;

namespace {

struct Purchase {
    const char* offer;
    void (StoreGUIController::*buy)();
    int price;
    int startLifes;
    /// Whether the hero (or the level) shows the offer's effect.
    bool (*applied)(const PlayerController& hero);
};

bool isHidden(GameObject& block) {
    return !block.transform().find("Edges")->gameObject().activeSelf();
}

GameObject* g_hiddenBlock = nullptr;

const Purchase PURCHASES[] = {
    {"strawberry", &StoreGUIController::BuyStrawberry, 200, 1,
     [](const PlayerController& hero) { return hero.lifes == 2 && !hero.canShot; }},
    {"lollipop", &StoreGUIController::BuyLollipop, 300, 1,
     [](const PlayerController& hero) { return hero.lifes == 3 && hero.canShot; }},
    {"lollipop at power 3", &StoreGUIController::BuyLollipop, 300, 3,
     [](const PlayerController& hero) { return hero.lifes == 3; }},
    {"shield", &StoreGUIController::BuyShield, 250, 1,
     [](const PlayerController& hero) { return hero.isProtectedByStar; }},
    {"hidden blocks", &StoreGUIController::BuyHiddenBlocks, 300, 1,
     [](const PlayerController&) { return !isHidden(*g_hiddenBlock); }},
};

} // namespace

TEST(CoinStore, EveryOfferIsRefusedOneCoinShortAndPaidAndSavedWithExactlyItsPrice) {
    for (const Purchase& p : PURCHASES) {
        SCOPED_TRACE(p.offer);
        for (bool enough : {false, true}) {
            StoreWorld world;
            g_hiddenBlock = Templates::instantiate("hiddenBlockPrefab", {20, 0, 0});
            PlayerController& hero = world.heroInStore(enough ? p.price : p.price - 1);
            if (p.startLifes == 3) hero.IncreaseLifeTo(3);
            // Called through a local: GCC 12's vptr check stumbles over a member pointer on a member.
            StoreGUIController& store = *world.store;
            (store.*p.buy)();

            const int left = enough ? 0 : p.price - 1;
            EXPECT_EQ(GameManager::Instance().coins, left);
            EXPECT_EQ(p.applied(hero), enough || p.startLifes == 3);
            ASSERT_EQ(world.toasts().size(), 1u);
            EXPECT_EQ(world.toasts()[0], enough ? "Purchase complete!" : "Not enought coins!");
            EXPECT_EQ(world.prefs().hasKey("COINS"), enough) << "a refused purchase saves nothing";
            EXPECT_EQ(world.prefs().getInt("COINS", -1), enough ? 0 : -1);
            if (enough) {
                EXPECT_EQ(world.label(GameManager::Instance().gameCoinsObject), "Coins:\n0");
                EXPECT_EQ(world.label(world.store->Coins), "Coins: 0");
            }
        }
    }
}

TEST(CoinStore, OffersCarryTheConfiguredTitlesAndPricesAndTheCounterTheCoinsEachTimeItOpens) {
    StoreWorld world;
    world.heroInStore(420);
    struct Offer {
        GameObject* offer;
        const char* title;
        const char* price;
    };
    for (const Offer& o : {Offer{world.store->Strawberry, "Strawberry", "200 coins"},
                           Offer{world.store->Lollipop, "Lollipop", "300 coins"},
                           Offer{world.store->Shield, "Shield", "250 coins"},
                           Offer{world.store->ShowHiddenBlocks, "Show hidden blocks", "300 coins"},
                           Offer{world.store->WatchVideoCoins, "15 Coins", "Watch Video"}}) {
        EXPECT_EQ(world.offerLabel(o.offer, "Title"), o.title);
        EXPECT_EQ(world.offerLabel(o.offer, "Price"), o.price);
    }
    EXPECT_EQ(world.label(world.store->Coins), "Coins: 420");
    EXPECT_EQ(GameManager::Instance().storeCoinsObject, world.store->Coins);

    world.menus->ResumeGame();
    GameManager::Instance().coins = 7;
    world.menus->ShowStoreGUI();
    EXPECT_EQ(world.label(world.store->Coins), "Coins: 7");
}

TEST(CoinStore, RevealedHiddenBlocksAreDrawnAndSolidEnoughToStandOn) {
    StoreWorld world;
    world.heroInStore(300);
    GameObject* revealed = Templates::instantiate("hiddenBlockPrefab", {40, 0, 0});
    GameObject* another = Templates::instantiate("hiddenBlockPrefab", {50, 0, 0});
    world.frames(1);
    world.store->BuyHiddenBlocks();
    world.menus->ResumeGame();
    auto* sprite =
        revealed->transform().find("Bonus_Block_Object")->gameObject().getComponent<SpriteRenderer>();
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(revealed->transform().find("NearDetectors")->gameObject().activeSelf());
    EXPECT_FALSE(isHidden(*another)) << "every hidden block of the level";

    // A block dropped onto the revealed one rests on its top; over empty space it falls on.
    auto drop = [&](float x) {
        GameObject& box = world.solid(x - 0.4f, 3, 0.8f, 0.8f);
        box.addComponent<Rigidbody2D>(BodyType::Dynamic);
        return &box;
    };
    GameObject* onBlock = drop(40);
    GameObject* beside = drop(45);
    world.seconds(2);
    EXPECT_NEAR(onBlock->transform().position().y, 0.9f, 0.05f);
    EXPECT_LT(beside->transform().position().y, -1.0f);
}

TEST(CoinStore, RevealingInALevelWithoutHiddenBlocksStillCostsAndConfirms) {
    StoreWorld world;
    world.heroInStore(300);
    world.store->BuyHiddenBlocks();
    EXPECT_EQ(GameManager::Instance().coins, 0);
    EXPECT_EQ(world.toasts(), std::vector<std::string>{"Purchase complete!"});
}

TEST(CoinStore, TheVideoOfferIsShownUnavailableAndNeverPays) {
    StoreWorld world;
    world.heroInStore(10);
    UIButton* video = world.store->WatchVideoCoins->getComponent<UIButton>();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->interactable());
    video->click();
    world.store->ShowVideoAd();
    world.frames(5);
    EXPECT_EQ(GameManager::Instance().coins, 10);
    EXPECT_FALSE(world.prefs().hasKey("COINS"));
    EXPECT_TRUE(world.toasts().empty()) << "no video, no message";
}

TEST(CoinStore, DoesNotOpenForAHeroWhoIsDyingOrHasFinished) {
    for (bool dead : {true, false}) {
        StoreWorld world;
        PlayerController& hero = world.standingHero();
        (dead ? hero.isDead : hero.levelFinished) = true;
        world.menus->ShowStoreGUI();
        EXPECT_FALSE(world.menus->StoreGUI->activeInHierarchy()) << (dead ? "dying" : "finished");
        EXPECT_FALSE(world.menus->GUIActive);
    }
}
