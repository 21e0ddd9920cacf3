/*
 * Checks how AdsController orders its network slots, picks one for each request and pays for
 * watched videos. The order comes from three position numbers in the settings, one for each slot,
 * and slot 0 has no adapter behind it. A request starts at a position chosen by the display type
 * and moves on when a network has nothing to show. AdsWorld's scripted service decides which loads
 * succeed and how a shown advertisement ends. Only one controller lives at a time, so a test that
 * needs another destroys the first.
 */
#include "ads/AdsController.hpp"

#include "AdsWorld.hpp"
#include "config/StaticStrings.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIText.hpp"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

constexpr int NO_ADAPTER = -1;

class AdsControllerTest : public AdsWorld {
protected:
    AdsController& create(const char* name = "AdsController") {
        AdsController& controller = GameObject::create(name).addComponent<AdsController>(settings);
        run();
        return controller;
    }
    /// The display order as slot numbers of the adapters (NO_ADAPTER for an empty position).
    static std::vector<int> order(const AdsController& controller) {
        std::vector<int> slots;
        for (const adNetwork* network : controller.networks) {
            int slot = NO_ADAPTER;
            for (int i = 0; i < int(controller.networksInit.size()); ++i)
                if (network && controller.networksInit[i].get() == network) slot = i;
            slots.push_back(slot);
        }
        return slots;
    }
    /// Makes an interstitial request at the pause and says which kind showed (closing it), or "none".
    std::string requestAtPause(AdsController& controller) {
        controller.loadAd(Enums::AdLocation::Pause);
        // The request is served in the frames after the call, so what shows is looked at only
        // then.
        run(2);
        const AdSlot* shown = ads().shown();
        // The names stand for the kind of advertisement, not for a place in the order: an ordinary
        // interstitial comes from slot 1, and anything else counts as slot 2.
        const std::string kind = !shown ? "none" : shown->kind() == AdKind::Interstitial ? "first" : "second";
        ads().endShown();
        run(2);
        return kind;
    }
    // Call this before create(), because the controller takes its order from the settings when it
    // starts. Zero leaves a slot out.
    void useOrder(int audience, int first, int second, AdsSettings::DisplayType type) {
        settings.audienceNetworkOrder = audience;
        settings.firstServiceOrder = first;
        settings.secondServiceOrder = second;
        settings.displayType = type;
        settings.ShowAdOnPause = true;
    }
};

// The number at index i is the position of slot i, counted from 1. "2;1;3" puts slot 1 first, the
// empty slot 0 second and slot 2 third, while "0;1;2" drops slot 0 and moves the others up.
TEST_F(AdsControllerTest, OrdersTheNetworkSlotsByTheTextOfPositions) {
    struct Case {
        std::string sequence;
        std::vector<int> order;
        // Slot 0 counts when it has a position, though it has no adapter: "1;2;3" gives 3 and
        // "0;1;2" gives 2.
        int activeNetworks;
        std::string logged;
    };
    // Zero and negative numbers leave a slot out. A text with too few or too many numbers ends in
    // the order 1, 2, 3 without a word; one with an unreadable number or a position above 3 ends
    // there too, but logs one line.
    const std::vector<Case> cases = {
        {"1;2;3", {NO_ADAPTER, 1, 2}, 3, ""},
        {"0;1;2", {1, 2, NO_ADAPTER}, 2, ""},
        {" 0 ; 1 ; 2 ", {1, 2, NO_ADAPTER}, 2, ""},
        {"2;1;3", {1, NO_ADAPTER, 2}, 3, ""},
        {"0;0;1", {2, NO_ADAPTER, NO_ADAPTER}, 1, ""},
        {"-4;1;2", {1, 2, NO_ADAPTER}, 2, ""},
        {"1;2", {NO_ADAPTER, 1, 2}, 3, ""},
        {"1;2;3;4", {NO_ADAPTER, 1, 2}, 3, ""},
        {"0;x;2",
         {NO_ADAPTER, 1, 2},
         3,
         "Error parsing configuration file:\n\"x\" in the network order \"0;x;2\" is not a whole number"},
        {"0;;2", {NO_ADAPTER, 1, 2}, 3, "Error parsing configuration file:\n\"\" in the network order"},
        {"0;1.5;2", {NO_ADAPTER, 1, 2}, 3, "Error parsing configuration file:\n\"1.5\""},
        {"1;2;4",
         {NO_ADAPTER, 1, 2},
         3,
         "Error parsing configuration file:\nposition 4 in the network order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        AdsController& controller = create();
        // Creating the controller may log as well, so only lines after this point belong to the
        // parsed text.
        const std::size_t linesBefore = log.lines().size();
        controller.parseStringAndSortNetworks(c.sequence);
        EXPECT_EQ(order(controller), c.order);
        EXPECT_EQ(controller.activeNetworks, c.activeNetworks);
        const std::vector<std::string> lines(log.lines().begin() + linesBefore, log.lines().end());
        if (c.logged.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_THAT(lines[0], HasSubstr(c.logged));
        }
        // Otherwise the controller of the next case would be a second copy beside a living one.
        destroyImmediate(&controller.gameObject());
    }
}

TEST_F(AdsControllerTest, OneControllerLivesAndRegistersInTheGameState) {
    AdsController& controller = create();
    create("SecondCopy");
    EXPECT_EQ(AdsController::Instance(), &controller);
    EXPECT_EQ(GameManager::Instance().adsController, &controller);
    // A second copy that went on to start up would have loaded another interstitial.
    EXPECT_EQ(ads().loadCount(AdKind::Interstitial), 1);
}

TEST_F(AdsControllerTest, SequenceRotatesThroughTheNetworksAndFallbackAlwaysStartsWithTheFirst) {
    useOrder(0, 1, 2, AdsSettings::DisplayType::SEQUENCE);
    AdsController& sequence = create();
    EXPECT_EQ(requestAtPause(sequence), "first");
    EXPECT_EQ(requestAtPause(sequence), "second");
    // With two networks in the order the third request comes round to the first again.
    EXPECT_EQ(requestAtPause(sequence), "first");
    destroyImmediate(&sequence.gameObject());

    useOrder(0, 1, 2, AdsSettings::DisplayType::FALLBACK);
    AdsController& fallback = create();
    EXPECT_EQ(requestAtPause(fallback), "first");
    EXPECT_EQ(requestAtPause(fallback), "first");
}

TEST_F(AdsControllerTest, AFailingFirstNetworkFallsBackToTheNextInEitherDisplayType) {
    // The first network never gets an advertisement, so both requests have to pass on to the
    // second.
    ads().scriptLoads(AdKind::Interstitial, false);
    for (auto type : {AdsSettings::DisplayType::SEQUENCE, AdsSettings::DisplayType::FALLBACK}) {
        useOrder(0, 1, 2, type);
        AdsController& controller = create();
        EXPECT_EQ(requestAtPause(controller), "second");
        EXPECT_EQ(requestAtPause(controller), "second");
        destroyImmediate(&controller.gameObject());
    }
}

// Position 1 belongs to slot 0, which has no adapter, so the request moves on to slot 1 at
// position 2. The expected "first" is the kind that slot 1 shows.
TEST_F(AdsControllerTest, AnEmptyFirstPositionIsPassedOverWithTheDefaultOrder) {
    useOrder(1, 2, 3, AdsSettings::DisplayType::FALLBACK);
    AdsController& controller = create();
    EXPECT_EQ(requestAtPause(controller), "first");
}

TEST_F(AdsControllerTest, ARequestAsksEveryNetworkAtMostOnceThenEndsQuietly) {
    ads().scriptLoads(AdKind::Interstitial, false);
    ads().scriptLoads(AdKind::ServiceInterstitial, false);
    useOrder(1, 2, 3, AdsSettings::DisplayType::SEQUENCE);
    AdsController& controller = create();
    // Taken after the start, when each network has already tried to load once by itself; only the
    // loads caused by the request are compared.
    const int firstAsked = ads().loadCount(AdKind::Interstitial);
    const int secondAsked = ads().loadCount(AdKind::ServiceInterstitial);
    EXPECT_EQ(requestAtPause(controller), "none");
    // Further frames would reveal a request that keeps going round the networks.
    run(10);
    // A network asked while it has nothing asks its service for a new advertisement, once per ask.
    EXPECT_EQ(ads().loadCount(AdKind::Interstitial), firstAsked + 1);
    EXPECT_EQ(ads().loadCount(AdKind::ServiceInterstitial), secondAsked + 1);
    // The empty slot uses up an attempt too, so the request ends after three.
    EXPECT_EQ(controller.displayAttempts, controller.activeNetworks);
}

TEST_F(AdsControllerTest, AMomentWhoseSwitchIsOffShowsNothing) {
    useOrder(0, 1, 2, AdsSettings::DisplayType::FALLBACK);
    settings.ShowAdOnGameOver = false;
    AdsController& controller = create();
    controller.loadAd(Enums::AdLocation::GameOver);
    run(2);
    EXPECT_EQ(ads().shown(), nullptr);
    // The moment is counted even though its switch keeps it from showing anything.
    EXPECT_EQ(controller.displayCount, 1);
    EXPECT_EQ(requestAtPause(controller), "first");
    EXPECT_EQ(controller.displayCount, 2);
}

TEST_F(AdsControllerTest, AVideoWatchedToTheEndPaysTheRewardSavedAndShownAndASkippedOneNothing) {
    SavedProgress().setCoins(100);
    GameObject& label = RectTransform::create("Coins").gameObject();
    label.addComponent<UIText>("");
    // The label is registered before the video ends, so that the reward can be written to it.
    GameManager::Instance().gameCoinsObject = &label;
    AdsController& controller = create();

    controller.ShowVideoAd();
    ads().endShown(AdOutcome::Skipped);
    run(3);
    // A skipped video leaves the saved coins as they were.
    EXPECT_EQ(savedCoins(), 100);
    EXPECT_THAT(log.text(), HasSubstr("Video was skipped."));

    controller.ShowVideoAd();
    ads().endShown(AdOutcome::Finished);
    run();
    // The reward is 15 coins, so 100 become 115 in the saved progress, the game state and the
    // label alike.
    EXPECT_EQ(savedCoins(), 100 + StaticStrings::StorePriceCoinsRewardForWatchVideo);
    EXPECT_EQ(GameManager::Instance().coins, savedCoins());
    EXPECT_EQ(label.getComponent<UIText>()->text(), "Coins:\n115");
    EXPECT_THAT(log.text(), HasSubstr("Video completed. User rewarded 15 credits."));
    // The missing store label is only logged, and the reward is paid all the same.
    EXPECT_THAT(log.text(), HasSubstr("no store coin label in this scene"));
}

TEST_F(AdsControllerTest, NoVideoReadyShowsNothing) {
    ads().scriptLoads(AdKind::Video, false);
    AdsController& controller = create();
    controller.ShowVideoAd();
    run();
    EXPECT_EQ(ads().shown(), nullptr);
    // The count also rules out a video that was shown and had closed again before the check.
    EXPECT_EQ(ads().showCount(AdKind::Video), 0);
}

} // namespace
