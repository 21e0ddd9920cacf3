#include "ads/AdMobObjectController.hpp"
#include "ads/AdsControl.hpp"
#include "ads/AdsController.hpp"

#include "AdsWorld.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/MenuScene.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/ads/LocalAdOverlay.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/net/CurlWebRequests.hpp"
#include "platform/render/Image.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "support/LocalHttpServer.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using ::testing::ElementsAre;
using testsupport::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

/// The real menu scene, with the house-ad server of this run on 127.0.0.1.
class AdsInTheMenu : public AdsWorld {
protected:
    // Everything the scene may ask for in its first frames, from services and templates to routes
    // and the API address, is in place before enterMenu() at the end.
    AdsInTheMenu() {
        Assets::setDirectory(testsupport::assetsDir());
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().web = std::make_unique<CurlWebRequests>();
        defineAllTemplates();
        MenuScene::registerWith(engine.scenes());
        server.route("/Vantoria/default.php", {.body = "API_DATA_BEGIN|app;1|API_DATA_END\n"});
        server.route("/Vantoria/Android_PNG/Landscape/app.png",
                     {.contentType = "image/png", .body = picture()});
        // The first-start notice has been seen, so the house ad shows as soon as it is there.
        engine.services().preferences->setInt(StaticStrings::PrefsCookiesDialogDisplayed, 1);
        // The question mark must close the address because the parameters are appended straight to
        // it; the server then sees default.php?os=android&calling_app=android.
        AdsSettings::current().APIUrl = server.url("/Vantoria/default.php") + "?";
        enterMenu();
    }
    // The settings and the asset folder are static and outlive this fixture, so they are put back
    // here for the tests that follow.
    ~AdsInTheMenu() override {
        AdsSettings::current() = AdsSettings();
        Assets::setDirectory({});
    }
    std::string picture() {
        // savePng() writes to a path, so the picture takes a detour through the temporary folder
        // to become the body of a response.
        std::string error;
        EXPECT_TRUE(Image(40, 24, {90, 160, 60, 255}).savePng((dir / "app.png").string(), error)) << error;
        return testsupport::readFile(dir / "app.png");
    }
    /// Runs frames until `done` holds, giving the network up to 5 s of wall time; true when it did.
    bool runUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            run();
            std::this_thread::sleep_for(1ms);
        }
        // Asking once more counts a condition that came true in the very last frame, even though
        // the time had run out by then.
        return done();
    }
    void enterMenu() {
        engine.scenes().loadScene(MenuScene::NAME);
        run(2);
    }

    LocalHttpServer server;
};

TEST_F(AdsInTheMenu, TheMenuBringsOneOfEachControllerAndItsHouseAdAsksOnceAndShowsOnce) {
    AdsControl* control = AdsControl::Instance();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(GameManager::Instance().adsController, nullptr);
    auto* houseAds = GameObject::find("HouseAdsController")->getComponent<AdMobObjectController>();
    ASSERT_NE(houseAds, nullptr);
    // The ad can show only after two answers in a row, the query's and the picture's, so a fixed
    // number of frames would not do.
    ASSERT_TRUE(runUntil([&] { return houseAds->isVisible; }));
    EXPECT_THAT(server.requests(), ElementsAre("/Vantoria/default.php?os=android&calling_app=android",
                                               "/Vantoria/Android_PNG/Landscape/app.png"));
    // With the ad closed here, a visible ad at the end of the test could only come from a second
    // showing.
    houseAds->closeAd();

    for (int visit = 0; visit < 2; ++visit)
        enterMenu();
    // Twice the query delay, counted at 60 frames to a unit, gives a repeated query the time to go
    // out and be noticed. The counts below therefore cover three menu entries, the constructor's
    // and these two.
    run(int(AdMobObjectController::QUERY_DELAY * 60) * 2);
    EXPECT_EQ(AdsControl::Instance(), control);
    EXPECT_EQ(AdsController::Instance(), GameManager::Instance().adsController);
    EXPECT_EQ(ads().loadCount(AdKind::Banner), 1);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(houseAds->isVisible);
}

TEST_F(AdsInTheMenu, NothingToPressOrFocusOnTheTitleLiesUnderTheBanner) {
    run(2);
    UIFocusNavigator* title = GameObject::find("MenuGUI")->getComponent<UIFocusNavigator>();
    ASSERT_NE(title, nullptr);
    const std::vector<UIButton*> buttons = title->focusableButtons();
    ASSERT_GE(buttons.size(), 5u) << "PLAY, the three icons and the privacy link";
    const float bannerTop = Canvas::REFERENCE_SIZE.y - LocalAdOverlay::BANNER_HEIGHT;
    for (const UIButton* button : buttons) {
        const Rect r = button->gameObject().getComponent<RectTransform>()->canvasRect();
        EXPECT_LE(r.y + r.height, bannerTop) << button->gameObject().name();
    }
}

/// Every key that acts on a screen, pressed over the house-ad panel on the title: each closes the
/// panel (the focus is on its close button) and reaches nothing beneath — PLAY stays unpressed and
/// Escape does not also quit from the title.
TEST_F(AdsInTheMenu, TheHouseAdPanelOwnsTheKeysOverTheTitle) {
    auto* houseAds = GameObject::find("HouseAdsController")->getComponent<AdMobObjectController>();
    for (Key key : {Key::Return, Key::Space, Key::Escape, Key::Back}) {
        // Shown once per process: the record is cleared to show the same picture again.
        AdMobObjectSingleton::restoreDefaults();
        ASSERT_TRUE(runUntil([&] { return houseAds->isVisible; }));
        run(2);
        ASSERT_NE(UIFocusNavigator::listening(), nullptr);
        EXPECT_EQ(UIFocusNavigator::listening()->focused(), houseAds->closeButton());

        input.tap(key);
        run(2);
        EXPECT_FALSE(houseAds->isVisible) << "key " << static_cast<int>(key);
        EXPECT_FALSE(engine.quitRequested()) << "key " << static_cast<int>(key);
        EXPECT_TRUE(GameObject::find("MenuGUI")->activeInHierarchy()) << "key " << static_cast<int>(key);
        EXPECT_EQ(engine.scenes().activeScene().name(), MenuScene::NAME);
    }
}

} // namespace
