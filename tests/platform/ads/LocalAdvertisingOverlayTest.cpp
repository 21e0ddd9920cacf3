#include "platform/ads/LocalAdOverlay.hpp"

#include "platform/ui/UiFixture.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIText.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

constexpr Color WHITE{1, 1, 1, 1};
// The frame's colour where nothing is drawn; the banner test switches the white game button off to
// see it.
constexpr Rgba BLACK_PIXEL{0, 0, 0, 255};
constexpr Rgba STRIP_PIXEL{33, 43, 92, 255};

Vec2 centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The result is passed to tap as a screen position, which works because canvas and screen
// coordinates coincide in this world.
Vec2 centreOf(const Component& component) {
    return centre(component.gameObject().getComponent<RectTransform>()->canvasRect());
}

/// The UI world of the UI tests (frames of 1/8 s) with the local advertising installed, and a game
/// button over the whole canvas that counts the clicks reaching the game.
struct AdWorld : UiWorld {
    explicit AdWorld(bool render = false) : UiWorld(render) {
        engine.services().advertising = std::make_unique<LocalAdvertising>();
        gameButton.onClick([this] { ++gameClicks; });
    }

    LocalAdvertising& ads() { return static_cast<LocalAdvertising&>(*engine.services().advertising); }
    const LocalAdOverlay& overlay() { return *ads().screen(); }
    void tap(Vec2 at) {
        screen.press(0, at);
        screen.release(0, at);
        run();
    }
    /// Runs frames of 1/8 s for `seconds`.
    void runFor(float seconds) { run(static_cast<int>(seconds / EIGHTH + 0.5f)); }
    /// Presses `key` for one frame and lets it go in the next; true when the game's controls saw
    /// it go down (its own screen's keys are read apart).
    bool press(Key key) {
        screen.key(key);
        run();
        const bool seen = Input::getKeyDown(key);
        EXPECT_TRUE(engine.input().pressed(key));
        screen.key(key, false);
        run();
        return seen;
    }
    /// The game's screen beneath, used by keys: Return clicks its button, Escape counts a back.
    void useKeys() {
        UIFocusNavigator& keys = canvas.gameObject().addComponent<UIFocusNavigator>();
        keys.onBack([this] { ++gameBacks; });
        keys.setFirstSelected(&gameButton);
        run();
    }

    UIButton& gameButton = panel("GameButton", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, WHITE)
                               .gameObject()
                               .addComponent<UIButton>();
    int gameClicks = 0;
    int gameBacks = 0;
};

// Looks among the direct children; without a match the empty text makes the comparison fail
// instead of crashing the test.
std::string secondsShown(const LocalAdOverlay& overlay) {
    for (Transform* child : overlay.countdown().transform().children())
        if (child->gameObject().name() == "Seconds")
            return child->gameObject().getComponent<UIText>()->text();
    return "";
}

} // namespace

TEST(LocalAdvertisingOverlay, TheCardBlocksTheGameAndItsCloseButtonWorksFromTwoSeconds) {
    AdWorld w;
    auto ad = w.ads().createInterstitial("inter-unit");
    std::vector<std::string> events;
    ad->opened.subscribe([&] { events.push_back("opened"); });
    ad->closed.subscribe([&] { events.push_back("closed"); });
    ad->load({});
    // Nine frames of 1/8 s, one more than the second a load takes.
    w.runFor(1.125f);
    EXPECT_EQ(w.ads().screen(), nullptr) << "nothing was shown yet";
    ad->show();
    w.run();

    const LocalAdOverlay& overlay = w.overlay();
    EXPECT_TRUE(overlay.card().activeInHierarchy());
    EXPECT_FALSE(overlay.closeButton().interactable());
    w.tap({40, 40});
    w.tap(centreOf(overlay.closeButton()));
    EXPECT_EQ(w.gameClicks, 0) << "the card takes every press";
    EXPECT_THAT(events, ElementsAre("opened"));

    // One frame after the show and one in each of the two taps make 0.375 s. Twelve more reach
    // 1.875 s, and the next exactly 2 s; eighths add up without rounding error, so the limit can
    // be tested to the frame.
    w.runFor(1.5f);
    EXPECT_FALSE(overlay.closeButton().interactable()) << "at 1.875 s";
    w.run();
    EXPECT_TRUE(overlay.closeButton().interactable()) << "at 2 s";

    w.tap(centreOf(overlay.closeButton()));
    EXPECT_THAT(events, ElementsAre("opened", "closed"));
    EXPECT_FALSE(overlay.card().activeInHierarchy());
    w.tap({40, 40});
    EXPECT_EQ(w.gameClicks, 1) << "presses reach the game again";
}

TEST(LocalAdvertisingOverlay, TheCountdownShowsTheSecondsLeftAndItsSkipButtonSkips) {
    AdWorld w;
    RewardedVideoAd& video = w.ads().rewardedVideo();
    std::vector<std::string> events;
    video.rewarded.subscribe([&](const AdReward&) { events.push_back("rewarded"); });
    video.closed.subscribe([&] { events.push_back("closed"); });
    video.load({}, "reward-unit");
    w.runFor(1.125f);
    video.show();
    w.run();

    const LocalAdOverlay& overlay = w.overlay();
    EXPECT_TRUE(overlay.countdown().activeInHierarchy());
    EXPECT_FALSE(overlay.card().activeInHierarchy());
    // One frame has passed and 4.875 s are left, shown as 5. A second later 3.875 s are shown as
    // 4, so the fraction is not simply cut off.
    EXPECT_EQ(secondsShown(overlay), "5");
    w.runFor(1.0f);
    EXPECT_EQ(secondsShown(overlay), "4");

    w.tap(centreOf(overlay.skipButton()));
    EXPECT_THAT(events, ElementsAre("closed")) << "a skipped video pays nothing";
    EXPECT_FALSE(overlay.countdown().activeInHierarchy());
    EXPECT_EQ(w.gameClicks, 0);
}

TEST(LocalAdvertisingOverlay, ABannerIsAFullWidthStripOnItsEdgeThatLetsPressesThrough) {
    struct Case {
        BannerPosition position;
        int stripRow;   ///< a pixel row inside the strip
        int outsideRow; ///< the first row beyond it
    };
    // The strip is 56 rows high in a frame of 704. At the top it covers rows 0 to 55, at the
    // bottom rows 648 to 703, which makes 56 and 647 the first rows outside.
    const Case cases[] = {
        {BannerPosition::Bottom, 700, 704 - 57},
        {BannerPosition::Top, 3, 56},
    };
    for (const Case& c : cases) {
        AdWorld w(true);
        w.gameButton.gameObject().setActive(false);
        // A transparent button takes the place of the white one: it counts the presses without
        // colouring the pixels to be checked.
        RectTransform& under = w.panel("UnderTheStrip", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, {0, 0, 0, 0});
        int clicks = 0;
        under.gameObject().addComponent<UIButton>().onClick([&] { ++clicks; });
        auto banner = w.ads().createBanner("banner-unit", c.position);
        banner->load({});
        w.runFor(1.25f);

        ASSERT_TRUE(banner->isVisible());
        EXPECT_TRUE(w.overlay().bannerStrip(c.position).activeInHierarchy());
        const Image frame = w.frame();
        // Columns next to both edges show that the strip spans the full width.
        for (int x : {1, 1100, 1214})
            EXPECT_EQ(frame.pixel(x, c.stripRow), STRIP_PIXEL) << "column " << x;
        EXPECT_EQ(frame.pixel(1200, c.outsideRow), BLACK_PIXEL);
        w.tap({1200, static_cast<float>(c.stripRow)});
        EXPECT_EQ(clicks, 1) << "the strip opens nothing and lets the press through";

        banner->hide();
        w.run();
        EXPECT_EQ(w.frame().pixel(1200, c.stripRow), BLACK_PIXEL);
    }
}

TEST(LocalAdvertisingOverlay, TheCardDimsTheGameUnderIt) {
    AdWorld w(true);
    auto ad = w.ads().createInterstitial("inter-unit");
    ad->load({});
    w.runFor(1.125f);
    ad->show();
    w.run();
    const Image frame = w.frame();
    // White under black at 0.6: 40 % of white.
    const Rgba dimmed = frame.pixel(20, 20);
    EXPECT_NEAR(dimmed.r, 102, 2);
    EXPECT_NEAR(dimmed.b, 102, 2);
    const Rgba panel = frame.pixel(608, 352 + 150);
    EXPECT_GT(panel.r, 200) << "the card's panel is bright";
}

TEST(LocalAdvertisingOverlay, TheOverlayGoesWithItsEngineAndComesBackWithTheNext) {
    // Belongs to no engine, so it outlives the first one and carries the shown card over to the
    // second.
    LocalAdvertising ads;
    auto ad = ads.createInterstitial("inter-unit");
    ad->load({});
    ads.update(1.0f);
    ad->show();
    {
        Engine engine;
        ads.update(0.1f);
        ASSERT_NE(ads.screen(), nullptr);
        EXPECT_NE(GameObject::find("LocalAdOverlay"), nullptr);
    }
    // The overlay was an object of the engine; a pointer kept beyond it would dangle.
    EXPECT_EQ(ads.screen(), nullptr);
    ads.update(0.1f);
    EXPECT_EQ(ads.screen(), nullptr) << "no engine, nothing drawn";
    // What is being shown is state of the service, not of the overlay, and so survives without a
    // screen.
    EXPECT_EQ(ads.overlay().kind, LocalAdvertising::Overlay::Kind::Card);

    Engine engine;
    ads.update(0.1f);
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_TRUE(ads.screen()->card().activeInHierarchy());
}

TEST(LocalAdvertisingOverlay, TheOverlayGoesWhenTheServiceIsReplaced) {
    AdWorld w;
    auto banner = w.ads().createBanner("banner-unit");
    banner->load({});
    w.runFor(1.25f);
    ASSERT_NE(GameObject::find("LocalAdOverlay"), nullptr);
    w.engine.services().advertising.reset();
    // The removal is checked after a frame, which gives the engine the chance to carry it out.
    w.run();
    EXPECT_EQ(GameObject::find("LocalAdOverlay"), nullptr);
}

TEST(LocalAdvertisingOverlay, TheCardAndTheCountdownOwnEveryKeyWhileTheyShow) {
    AdWorld w;
    w.useKeys();
    auto ad = w.ads().createInterstitial("inter-unit");
    ad->load({});
    w.runFor(1.125f);
    ad->show();
    w.run();
    const LocalAdOverlay& overlay = w.overlay();
    for (Key key : {Key::Return, Key::Space, Key::Escape, Key::Back, Key::Left, Key::Z}) {
        EXPECT_FALSE(w.press(key)) << "key " << static_cast<int>(key) << " reached the game";
        EXPECT_TRUE(overlay.card().activeInHierarchy()) << "the close button is still greyed";
    }
    EXPECT_EQ(w.gameClicks, 0);
    EXPECT_EQ(w.gameBacks, 0);

    w.runFor(2);
    ASSERT_NE(UIFocusNavigator::listening(), nullptr);
    EXPECT_EQ(UIFocusNavigator::listening()->focused(), &overlay.closeButton());
    w.press(Key::Escape);
    EXPECT_FALSE(overlay.card().activeInHierarchy()) << "Escape closes the card";
    EXPECT_EQ(w.gameBacks, 0) << "and does nothing else";
    EXPECT_TRUE(w.press(Key::Escape));
    EXPECT_EQ(w.gameBacks, 1) << "the game has its keys back";

    for (Key press : {Key::Return, Key::Space, Key::Back}) {
        RewardedVideoAd& video = w.ads().rewardedVideo();
        video.load({}, "reward-unit");
        w.runFor(1.125f);
        video.show();
        w.run();
        ASSERT_TRUE(overlay.countdown().activeInHierarchy());
        w.press(press);
        EXPECT_FALSE(overlay.countdown().activeInHierarchy())
            << "key " << static_cast<int>(press) << " skips";
    }
    EXPECT_EQ(w.gameClicks, 0);
    EXPECT_EQ(w.gameBacks, 1);
}

TEST(LocalAdvertisingOverlay, TheSmallPrintSpeaksToPlayersNotOfUnits) {
    AdWorld w;
    auto ad = w.ads().createInterstitial("hopland-interstitial");
    ad->load({});
    w.runFor(1.125f);
    ad->show();
    w.run();
    auto texts = [](const GameObject& screen) {
        std::string all;
        for (const UIText* text : screen.getComponentsInChildren<UIText>())
            all += text->text() + "|";
        return all;
    };
    EXPECT_EQ(texts(w.overlay().card()).find("hopland-interstitial"), std::string::npos)
        << texts(w.overlay().card());
    EXPECT_NE(texts(w.overlay().card()).find("You can close this in 2 s"), std::string::npos);
    w.runFor(2);
    EXPECT_NE(texts(w.overlay().card()).find("Close to go back to the game"), std::string::npos);
    w.ads().pressClose();

    RewardedVideoAd& video = w.ads().rewardedVideo();
    video.load({}, "rewardedVideo");
    w.runFor(1.125f);
    video.show();
    w.run();
    EXPECT_EQ(texts(w.overlay().countdown()).find("rewardedVideo"), std::string::npos);
}
