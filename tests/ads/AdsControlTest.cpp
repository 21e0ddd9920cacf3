/*
 * Checks when AdsControl shows interstitials and its banner, using the scripted advertisement
 * service of AdsWorld. Requests are counted only while an interstitial is loaded, and every
 * ShowInterstitialAfter-th one shows it. The tests decide when loads succeed and when a shown
 * advertisement closes, then run frames so that the control can react. They also cover how the
 * banner and the game's time scale follow the state of play.
 */
#include "ads/AdsControl.hpp"

#include "AdsWorld.hpp"
#include "player/PlayerController.hpp"
#include "platform/core/Time.hpp"

namespace {

class AdsControlTest : public AdsWorld {
protected:
    AdsControl& create() {
        // The interval is set before the control is built, so that it starts out with it.
        settings.ShowInterstitialAfter = 3;
        AdsControl& control = GameObject::create("AdsControl").addComponent<AdsControl>(settings);
        run();
        return control;
    }
    /// Asks once and closes what shows, leaving time for the next unit to load; true when one showed.
    bool request(AdsControl& control) {
        control.showAds();
        const bool shown = ads().shown() != nullptr;
        ads().endShown();
        // Closing starts the next load, which must be finished before the next request or that
        // request would not count.
        run(2);
        return shown;
    }
};

TEST_F(AdsControlTest, ShowsAnInterstitialOnEveryThirdRequestAndLoadsANewOneAfterEachClose) {
    AdsControl& control = create();
    std::vector<int> shownAt;
    for (int n = 1; n <= 9; ++n)
        if (request(control)) shownAt.push_back(n);
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(ads().showCount(AdKind::Interstitial), 3);
    // One load at the start and one after each of the three closes.
    EXPECT_EQ(ads().loadCount(AdKind::Interstitial), 4);
    EXPECT_EQ(control.currentInterstitial()->unitId(), settings.InterID_Android);
}

TEST_F(AdsControlTest, RequestsWhileNothingIsLoadedAreNotCounted) {
    ads().holdLoads(true);
    AdsControl& control = create();
    for (int n = 0; n < 5; ++n)
        EXPECT_FALSE(request(control));
    EXPECT_EQ(control.ShowNumber, 0);
    // The loads held back are answered now. The five earlier requests left the count at 0, so it
    // takes three more to show one.
    ads().answerLoads();
    run();
    EXPECT_FALSE(request(control));
    EXPECT_FALSE(request(control));
    EXPECT_TRUE(request(control));
}

TEST_F(AdsControlTest, AFailedInterstitialIsNotRetriedAndShowsNothing) {
    ads().scriptLoads(AdKind::Interstitial, false);
    AdsControl& control = create();
    for (int n = 0; n < 6; ++n)
        EXPECT_FALSE(request(control));
    // The only load is the one made at the start; the six requests start no other.
    EXPECT_EQ(ads().loadCount(AdKind::Interstitial), 1);
}

TEST_F(AdsControlTest, OneControlLivesAcrossCopiesAndItsBannerShowsAtTheBottomOnceLoaded) {
    AdsControl& control = create();
    // A second copy must neither replace the first nor load a banner of its own.
    GameObject::create("AdsControl").addComponent<AdsControl>(settings);
    run();
    EXPECT_EQ(AdsControl::Instance(), &control);
    EXPECT_EQ(ads().loadCount(AdKind::Banner), 1);
    ASSERT_TRUE(control.banner());
    EXPECT_TRUE(control.banner()->isVisible());
    EXPECT_EQ(control.banner()->position(), BannerPosition::Bottom);
    control.HideBanner();
    EXPECT_FALSE(control.banner()->isVisible());
    control.ShowBanner();
    EXPECT_TRUE(control.banner()->isVisible());
}

TEST_F(AdsControlTest, TheBannerStaysOffTheScreenWhileALevelIsPlayed) {
    AdsControl& control = create();
    // A bare hero registers in the game state when he starts, as in a level.
    GameObject& hero = GameObject::create("Hero");
    hero.addComponent<PlayerController>();
    run(2);
    ASSERT_NE(GameManager::Instance().playerController, nullptr);
    EXPECT_FALSE(control.banner()->isVisible());
    // The game state lets go of the hero before he is destroyed, so it holds no dangling pointer
    // and the banner can return.
    GameManager::Instance().clearSceneReferences();
    destroyImmediate(&hero);
    run();
    EXPECT_TRUE(control.banner()->isVisible());
}

TEST_F(AdsControlTest, TheGameWaitsUnderAnInterstitialAndGoesOnWhereItWasWhenItCloses) {
    // With an interval of 1 each request shows an interstitial.
    settings.ShowInterstitialAfter = 1;
    AdsControl& control = GameObject::create("AdsControl").addComponent<AdsControl>(settings);
    run();
    // Shown while a screen froze the game: closing leaves it frozen.
    Time::setTimeScale(0);
    control.showAds();
    run();
    ads().endShown();
    run(2);
    EXPECT_EQ(Time::timeScale(), 0);

    // Shown as a level starts beneath it: the level waits until it closes.
    control.showAds();
    run();
    Time::setTimeScale(1);
    run();
    // Measured after the level set the time scale to 1, so the 30 frames show that game time
    // stands still regardless.
    const double gameTime = Time::time();
    run(30);
    EXPECT_EQ(Time::time(), gameTime);
    ads().endShown();
    run(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_GT(Time::time(), gameTime);
}

} // namespace
