/*
 * Tests two advertising services: a scripted one, where the test decides how loads and shows end,
 * and a local one, where both take real time counted by update. Calls such as load and show change
 * state at once or queue a result, while the events reach their subscribers from update. The tests
 * therefore call update before they compare the recorded words, and sometimes look before it to
 * show that nothing has arrived yet. Both services are put through interstitials, banners,
 * rewarded videos and the video service.
 */
#include "platform/ads/LocalAdvertising.hpp"
#include "platform/ads/ScriptedAdvertising.hpp"

#include "support/CapturedLog.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

/// Records the events of an interstitial unit as words, in order.
struct InterstitialEvents {
    // The handlers keep a pointer to this object, so it must stay where it was built for as long
    // as the unit can send events.
    explicit InterstitialEvents(InterstitialAd& ad) {
        ad.loaded.subscribe([this] { seen.push_back("loaded"); });
        ad.failedToLoad.subscribe(
            [this](const std::string& message) { seen.push_back("failed: " + message); });
        ad.opened.subscribe([this] { seen.push_back("opened"); });
        ad.closed.subscribe([this] { seen.push_back("closed"); });
    }
    std::vector<std::string> seen;
};

// The same for a rewarded video. The reward's type is part of the word, so a comparison checks
// both the place of the reward in the order and what was paid.
struct RewardedEvents {
    explicit RewardedEvents(RewardedVideoAd& ad) {
        ad.loaded.subscribe([this] { seen.push_back("loaded"); });
        ad.opened.subscribe([this] { seen.push_back("opened"); });
        ad.rewarded.subscribe([this](const AdReward& reward) { seen.push_back("rewarded " + reward.type); });
        ad.closed.subscribe([this] { seen.push_back("closed"); });
    }
    std::vector<std::string> seen;
};

/// Runs frames of 1/60 s for `seconds` of real time.
void run(Advertising& ads, float seconds) {
    // The half rounds to the nearest frame: 1.1 s gives int(66.5) = 66 frames. Without it a
    // product a hair under a whole number would lose a frame.
    for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame)
        ads.update(1.0f / 60.0f);
}

} // namespace

TEST(ScriptedAdvertising, AnInterstitialLoadsShowsAndClosesWithEventsOnlyDuringUpdate) {
    ScriptedAdvertising ads;
    auto ad = ads.createInterstitial("inter-unit");
    InterstitialEvents events(*ad);
    ad->load({});
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(events.seen.empty()) << "nothing arrives inside load";
    // Zero seconds are enough here: a scripted load waits for the next update, not for time to
    // pass.
    ads.update(0);
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_EQ(ads.shown()->unitId(), "inter-unit");
    EXPECT_TRUE(ads.endShown());
    // The show has begun and ended, yet neither event is out; the next update delivers both, in
    // order.
    EXPECT_THAT(events.seen, ElementsAre("loaded"));
    ads.update(0);
    EXPECT_THAT(events.seen, ElementsAre("loaded", "opened", "closed"));
    EXPECT_FALSE(ad->isLoaded()) << "a closed interstitial must be loaded again";
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 1);
}

TEST(ScriptedAdvertising, AFailedLoadReportsTheMessageAndShowDoesNothing) {
    ScriptedAdvertising ads;
    ads.scriptLoads(AdKind::Interstitial, false, "no fill");
    auto ad = ads.createInterstitial("inter-unit");
    InterstitialEvents events(*ad);
    ad->load({});
    ads.update(0);
    ad->show();
    ads.update(0);
    // Showing a unit whose load failed adds no word, neither opened nor closed.
    EXPECT_THAT(events.seen, ElementsAre("failed: no fill"));
    EXPECT_EQ(ads.shown(), nullptr);
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 0);
}

TEST(ScriptedAdvertising, HeldLoadsStayLoadingUntilAnswered) {
    ScriptedAdvertising ads;
    // Keeps the answer back even across an update, so the unit can be observed between its request
    // and its result.
    ads.holdLoads(true);
    auto ad = ads.createInterstitial("inter-unit");
    ad->load({});
    ad->load({});
    ads.update(0);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(ads.loadCount(AdKind::Interstitial), 1) << "a second load while loading is ignored";
    ads.answerLoads();
    ads.update(0);
    EXPECT_TRUE(ad->isLoaded());
}

TEST(ScriptedAdvertising, AClosedHandlerMayDestroyItsUnitAndPrepareANewOne) {
    ScriptedAdvertising ads;
    std::unique_ptr<InterstitialAd> current;
    // A std::function, because the closed handler has to call it again. That call assigns to
    // current and so destroys the unit whose handler is still running.
    std::function<void()> prepare = [&] {
        current = ads.createInterstitial("inter-unit");
        current->closed.subscribe([&] { prepare(); });
        current->load({});
    };
    prepare();
    ads.update(0);
    // Kept for comparing addresses, not for use: it dangles after the closing update. The new unit
    // is created before the old one is destroyed, so the two addresses cannot coincide.
    InterstitialAd* first = current.get();
    current->show();
    ads.endShown();
    ads.update(0);
    ASSERT_NE(current.get(), first);
    ads.update(0);
    EXPECT_TRUE(current->isLoaded());
    // The destroyed unit has left no slot behind.
    EXPECT_EQ(ads.slots().size(), 1u);
}

TEST(ScriptedAdvertising, AUnitMayOutliveTheService) {
    auto ads = std::make_unique<ScriptedAdvertising>();
    auto ad = ads->createInterstitial("inter-unit");
    ad->load({});
    // The first load is still unanswered when the service goes. From here load and show have to be
    // without effect, as there is no service to reach.
    ads.reset();
    ad->load({});
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
}

TEST(ScriptedAdvertising, ABannerAppearsOnceLoadedUnlessHidden) {
    ScriptedAdvertising ads;
    auto banner = ads.createBanner("banner-unit");
    EXPECT_EQ(banner->position(), BannerPosition::Bottom);
    banner->load({});
    ads.update(0);
    EXPECT_TRUE(banner->isVisible());
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    banner->show();
    EXPECT_TRUE(banner->isVisible());

    auto hidden = ads.createBanner("banner-unit", BannerPosition::Top);
    // Hiding before the load is remembered, so the banner stays away when the load completes.
    hidden->hide();
    hidden->load({});
    ads.update(0);
    EXPECT_FALSE(hidden->isVisible());
}

TEST(ScriptedAdvertising, TheSecondInterstitialServiceKeepsOneReadyAfterItStarts) {
    ScriptedAdvertising ads;
    InterstitialService& service = ads.interstitialService();
    std::vector<std::string> seen;
    service.initialised.subscribe([&](bool ok) { seen.push_back(ok ? "initialised" : "not initialised"); });
    service.failedToLoad.subscribe([&](const std::string& location, const std::string& error) {
        seen.push_back(location + ": " + error);
    });
    service.closed.subscribe([&](const std::string& location) { seen.push_back("closed " + location); });

    // Too early, as the service has not been started: it ends in a failure event. With no location
    // given, the events say Default.
    service.showInterstitial();
    ads.update(0);
    service.start("app-id", "app-signature");
    ads.update(0);
    EXPECT_TRUE(service.hasInterstitial());
    service.showInterstitial();
    ads.endShown();
    // Two updates are needed: the first delivers the close, the second the load that the close set
    // off.
    ads.update(0);
    ads.update(0);
    EXPECT_TRUE(service.hasInterstitial()) << "loads again after closing";
    EXPECT_THAT(seen, ElementsAre("Default: the service was not started", "initialised", "closed Default"));
}

TEST(ScriptedAdvertising, TheSecondServiceReportsAShowWithNothingReady) {
    ScriptedAdvertising ads;
    ads.scriptLoads(AdKind::ServiceInterstitial, false);
    InterstitialService& service = ads.interstitialService();
    std::vector<std::string> seen;
    service.initialised.subscribe([&](bool ok) { seen.push_back(ok ? "initialised" : "not initialised"); });
    service.failedToLoad.subscribe([&](const std::string& location, const std::string& error) {
        seen.push_back(location + ": " + error);
    });
    // A refused start does not bar a later one; each call gives its own initialised event, in the
    // order of the calls.
    service.start("", "signature");
    service.start("app-id", "signature");
    ads.update(0);
    // The scripted failure of the load itself is not reported; the one error in the list comes
    // from this show and carries its location.
    service.showInterstitial("Level");
    ads.update(0);
    EXPECT_THAT(seen, ElementsAre("not initialised", "initialised", "Level: no interstitial ready"));
}

TEST(ScriptedAdvertising, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> events;
    };
    // A failed video still opens and closes like a skipped one; what sets Finished apart is the
    // reward between the two.
    const Case cases[] = {
        {AdOutcome::Finished, {"loaded", "opened", "rewarded coins", "closed"}},
        {AdOutcome::Skipped, {"loaded", "opened", "closed"}},
        {AdOutcome::Failed, {"loaded", "opened", "closed"}},
    };
    for (const Case& c : cases) {
        ScriptedAdvertising ads;
        RewardedVideoAd& video = ads.rewardedVideo();
        RewardedEvents events(video);
        video.load({}, "reward-unit");
        ads.update(0);
        video.show();
        EXPECT_EQ(ads.shown()->unitId(), "reward-unit");
        ads.endShown(c.outcome);
        ads.update(0);
        EXPECT_EQ(events.seen, c.events);
        // The video is used up whatever the outcome and has to be loaded again.
        EXPECT_FALSE(video.isLoaded());
    }
}

TEST(ScriptedAdvertising, TheVideoServiceReportsHowEachVideoEnded) {
    ScriptedAdvertising ads;
    VideoAdService& videos = ads.videoService();
    EXPECT_FALSE(videos.isReady("rewardedVideo"));
    // Starting also requests the videos: no load is called before the placement becomes ready.
    videos.start("game-id", {"rewardedVideo", "video"});
    ads.update(0);
    EXPECT_TRUE(videos.isReady("rewardedVideo"));
    std::vector<AdOutcome> results;
    videos.show("rewardedVideo", [&](AdOutcome outcome) { results.push_back(outcome); });
    // Readiness is lost as soon as show is called, not when the video ends.
    EXPECT_FALSE(videos.isReady("rewardedVideo"));
    ads.endShown(AdOutcome::Skipped);
    // As with the interstitial service, one update reports the end and the next completes the new
    // load.
    ads.update(0);
    ads.update(0);
    EXPECT_TRUE(videos.isReady("rewardedVideo")) << "loads again after a show";
    videos.show("rewardedVideo", [&](AdOutcome outcome) { results.push_back(outcome); });
    // This result stays queued while the next show fails. The single update below then delivers
    // Finished before Failed.
    ads.endShown(AdOutcome::Finished);
    testsupport::CapturedLog log;
    videos.show("unknown", [&](AdOutcome outcome) { results.push_back(outcome); });
    // The log line is written inside show, although the callback waits for the update.
    EXPECT_EQ(log.text(), "ads: no video ready for placement unknown\n");
    ads.update(0);
    EXPECT_THAT(results, ElementsAre(AdOutcome::Skipped, AdOutcome::Finished, AdOutcome::Failed));
}

TEST(LocalAdvertising, LoadsTakeASecondOfRealTime) {
    LocalAdvertising ads;
    auto ad = ads.createInterstitial("inter-unit");
    ad->load({});
    // The two runs bracket the second: 54 frames are too few, 54 + 12 = 66 are enough.
    run(ads, 0.9f);
    EXPECT_FALSE(ad->isLoaded());
    run(ads, 0.2f);
    EXPECT_TRUE(ad->isLoaded());
}

TEST(LocalAdvertising, AnInterstitialCardClosesOnlyAfterTwoSeconds) {
    LocalAdvertising ads;
    auto ad = ads.createInterstitial("inter-unit");
    InterstitialEvents events(*ad);
    ad->load({});
    run(ads, 1.1f);
    ad->show();
    // Lets no time pass, so the card's clock still stands at zero.
    ads.update(0);
    LocalAdvertising::Overlay overlay = ads.overlay();
    EXPECT_EQ(overlay.kind, LocalAdvertising::Overlay::Kind::Card);
    EXPECT_EQ(overlay.unitId, "inter-unit");
    EXPECT_FALSE(overlay.closeActive);
    // 114 frames stay below two seconds; the nine that follow make 123, or 2.05 s.
    run(ads, 1.9f);
    EXPECT_FALSE(ads.pressClose());
    EXPECT_FALSE(ads.pressSkip()) << "a card has no skip button";
    run(ads, 0.15f);
    EXPECT_TRUE(ads.overlay().closeActive);
    EXPECT_TRUE(ads.pressClose());
    // The card leaves the screen with the press itself; the closed event follows in the update.
    EXPECT_EQ(ads.overlay().kind, LocalAdvertising::Overlay::Kind::None);
    ads.update(0);
    EXPECT_THAT(events.seen, ElementsAre("loaded", "opened", "closed"));
}

TEST(LocalAdvertising, ARewardedVideoCountsDownFiveSecondsUnlessSkipped) {
    struct Case {
        bool skip;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, {"loaded", "opened", "rewarded coins", "closed"}},
        {true, {"loaded", "opened", "closed"}},
    };
    for (const Case& c : cases) {
        LocalAdvertising ads;
        RewardedVideoAd& video = ads.rewardedVideo();
        RewardedEvents events(video);
        video.load({}, "reward-unit");
        run(ads, 1.1f);
        video.show();
        run(ads, 2.0f);
        EXPECT_EQ(ads.overlay().kind, LocalAdvertising::Overlay::Kind::Countdown);
        // Two of the five seconds are gone. The tolerance is slightly more than one frame, 1/60 =
        // 0.0167 s.
        EXPECT_NEAR(ads.overlay().secondsLeft, 3.0f, 0.02f);
        EXPECT_FALSE(ads.pressClose()) << "a countdown has no close button";
        if (c.skip) {
            EXPECT_TRUE(ads.pressSkip());
        }
        // Takes the watched video to 5.1 s, past its end; for the skipped one it delivers the
        // events.
        run(ads, 3.1f);
        EXPECT_EQ(ads.overlay().kind, LocalAdvertising::Overlay::Kind::None);
        EXPECT_EQ(events.seen, c.events) << (c.skip ? "skipped" : "watched");
    }
}

TEST(LocalAdvertising, TheVideoServicePlaysTheSameCountdown) {
    LocalAdvertising ads;
    ads.videoService().start("game-id", {"rewardedVideo"});
    run(ads, 1.1f);
    ASSERT_TRUE(ads.videoService().isReady("rewardedVideo"));
    std::vector<AdOutcome> results;
    ads.videoService().show("rewardedVideo", [&](AdOutcome outcome) { results.push_back(outcome); });
    run(ads, 5.1f);
    EXPECT_THAT(results, ElementsAre(AdOutcome::Finished));
}

TEST(LocalAdvertising, BannersAreStripsOnTheScreenWhileVisible) {
    LocalAdvertising ads;
    auto banner = ads.createBanner("banner-unit");
    banner->load({});
    run(ads, 1.1f);
    ASSERT_EQ(ads.banners().size(), 1u);
    EXPECT_EQ(ads.banners()[0]->position(), BannerPosition::Bottom);
    EXPECT_EQ(ads.banners()[0]->unitId(), "banner-unit");
    banner->hide();
    // The list holds visible banners, so a hidden one drops out though its unit lives on.
    EXPECT_TRUE(ads.banners().empty());
    banner->show();
    EXPECT_EQ(ads.banners().size(), 1u);
    // Destroying the unit takes its strip off the screen without a hide.
    banner.reset();
    EXPECT_TRUE(ads.banners().empty());
}

TEST(LocalAdvertising, OneAdvertisementAtATimeAndASecondShowFails) {
    LocalAdvertising ads;
    auto first = ads.createInterstitial("first");
    auto second = ads.createInterstitial("second");
    InterstitialEvents secondEvents(*second);
    first->load({});
    second->load({});
    // Both units load side by side; the limit of one applies to showing.
    run(ads, 1.1f);
    first->show();
    testsupport::CapturedLog log;
    second->show();
    ads.update(0);
    EXPECT_EQ(ads.overlay().unitId, "first");
    // The refused show is closed without having opened, so code that waits for closed still goes
    // on.
    EXPECT_THAT(secondEvents.seen, ElementsAre("loaded", "closed"));
    EXPECT_EQ(log.text(), "ads: second cannot show while another advertisement is on the screen\n");
}
