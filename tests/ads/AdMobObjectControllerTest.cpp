#include "ads/AdMobObjectController.hpp"

#include "AdsWorld.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/net/CurlWebRequests.hpp"
#include "platform/render/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "support/LocalHttpServer.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

const std::string QUERY_PAGE = "/Vantoria/default.php";
// The request as the server records it: the address in the settings ends in "?", and the
// controller adds the parameters.
const std::string QUERY = QUERY_PAGE + "?os=android&calling_app=android";
const std::string LANDSCAPE = "/Vantoria/Android_PNG/Landscape/";

// Puts the markers around an answer. In "app;3-1-2" the store identifier stands before the
// semicolon and the frame numbers, split at the dashes, after it.
std::string wrapped(const std::string& fields) {
    return "API_DATA_BEGIN|" + fields + "|API_DATA_END\n";
}

/// The frames until the query goes out, at 60 frames a second.
constexpr int QUERY_DELAY_FRAMES = int(AdMobObjectController::QUERY_DELAY * 60) + 2;

class AdMobObjectControllerTest : public AdsWorld {
protected:
    AdMobObjectControllerTest() {
        WebLimits limits;
        // A server that holds its answer for 3 s runs into the total limit of 1 s, which leaves
        // runUntil ample time to see the refusal within its 5 s.
        limits.connectTimeout = 500ms;
        limits.totalTimeout = 1000ms;
        engine.services().web = std::make_unique<CurlWebRequests>(limits);
        engine.services().audio = std::make_unique<HeadlessAudio>();
        // The scenes stay empty: the tests need only their names, to tell the menu from play.
        for (const char* scene : {"MenuScene", "GameScene"})
            engine.scenes().registerScene(scene, [](Scene&) {});
        enterScene("MenuScene");
        settings.APIUrl = server.url(QUERY_PAGE) + "?";
    }

    void enterScene(const char* name) {
        engine.scenes().loadScene(name);
        run();
    }

    // The holder survives scene loads and carries the controller's object with it, so one
    // controller can be followed from scene to scene. Destroying the holder removes both.
    AdMobObjectController& create() {
        GameObject& holder = GameObject::create("DialogGUI");
        dontDestroyOnLoad(&holder);
        auto& controller =
            GameObject::create("HouseAds", &holder).addComponent<AdMobObjectController>(settings);
        controller.Init();
        return controller;
    }

    /// Runs frames until `done` holds, giving the network up to 5 s of wall time; true when it did.
    bool runUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            run();
            // The pause gives the server and the transfer wall time to proceed between frames.
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, since the last frame before the deadline may have fulfilled it.
        return done();
    }

    /// Presses and lets go of `button` with one finger.
    void tap(const UIButton& button) {
        const Rect r = button.gameObject().getComponent<RectTransform>()->canvasRect();
        const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        input.press(0, centre);
        input.release(0, centre);
        run(2);
    }

    bool logged(const std::string& part) const { return log.text().find(part) != std::string::npos; }

    // Returns the bytes of a plain PNG of the given size. Each call overwrites the same file,
    // which does no harm because the contents are already read into the string.
    static std::string pngFile(const testsupport::TempDir& dir, int width, int height) {
        Image image(width, height, {200, 60, 40, 255});
        std::string error;
        const auto path = dir / "picture.png";
        EXPECT_TRUE(image.savePng(path.string(), error)) << error;
        return testsupport::readFile(path);
    }

    LocalHttpServer server;
};

// The picture is 80 by 48, so its width later shows that the served file was decoded.
TEST_F(AdMobObjectControllerTest, AsksOnceAfterTwoSecondsAndShowsTheLandscapePictureInTheMenu) {
    server.route(QUERY_PAGE, {.body = wrapped("app;3-1-2")});
    server.route(LANDSCAPE + "app.png", {.contentType = "image/png", .body = pngFile(dir, 80, 48)});
    AdMobObjectController& controller = create();
    // Ten frames short of the margin, the query must not have gone out yet.
    run(QUERY_DELAY_FRAMES - 10);
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(runUntil([&] { return controller.isVisible; }));
    EXPECT_THAT(server.requests(), ElementsAre(QUERY, LANDSCAPE + "app.png"));
    EXPECT_EQ(controller.storeAppID, "app");
    EXPECT_THAT(controller.frames, ElementsAre("3", "1", "2"));
    EXPECT_THAT(controller.adsShowed, ElementsAre(3, 1, 2));
    ASSERT_TRUE(controller.picture());
    EXPECT_EQ(controller.picture()->width(), 80);
    EXPECT_TRUE(controller.loadingPanel->activeInHierarchy());
    // The game is silent while the panel covers it, and closing restores the volume.
    EXPECT_EQ(engine.services().audio->globalVolume(), 0);

    // The back key closes it; it never comes back in this process, and nothing asks again.
    input.pressBackKey();
    run(2);
    EXPECT_FALSE(controller.isVisible);
    EXPECT_FALSE(controller.loadingPanel->activeInHierarchy());
    EXPECT_EQ(engine.services().audio->globalVolume(), 1);
    // The new controller starts with no state of its own, so only the shared singleton can keep it
    // from asking. The request count stays at the two made before: query and picture.
    AdMobObjectController& again = create();
    run(QUERY_DELAY_FRAMES * 2);
    EXPECT_FALSE(again.isVisible);
    EXPECT_FALSE(controller.isVisible);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(AdMobObjectControllerTest, WaitsForTheMenuAndItsNoticeWhenThePictureArrivesDuringPlay) {
    server.route(QUERY_PAGE, {.body = wrapped("org.example.app;1")});
    server.route(LANDSCAPE + "org.example.app.png", {.contentType = "image/png", .body = pngFile(dir, 8, 8)});
    enterScene("GameScene");
    AdMobObjectController& controller = create();
    // Waits for the picture and not for the panel, which must stay hidden during play.
    ASSERT_TRUE(runUntil([&] { return controller.picture() != nullptr; }));
    run(10);
    EXPECT_FALSE(controller.isVisible);

    GameObject& notice = GameObject::create(AdMobObjectController::MENU_NOTICE);
    // The notice must outlive the scene change that follows, or the menu would open without it.
    dontDestroyOnLoad(&notice);
    enterScene("MenuScene");
    run(10);
    EXPECT_FALSE(controller.isVisible) << "the first-start notice comes first";
    // An inactive notice no longer holds the panel back, even though its object still exists.
    notice.setActive(false);
    run();
    ASSERT_TRUE(controller.isVisible);
    tap(*controller.installButton());
    EXPECT_TRUE(logged("device: would open https://play.google.com/store/apps/details?id=org.example.app"));
    // While this switch is off a tap on the close button is ignored; the same tap works once it is
    // on again.
    controller.canPushButtons = false;
    tap(*controller.closeButton());
    EXPECT_TRUE(controller.isVisible);
    controller.canPushButtons = true;
    tap(*controller.closeButton());
    EXPECT_FALSE(controller.isVisible);
    input.pressBackKey();
    run(2);
    EXPECT_FALSE(controller.isVisible);

    // Clearing the flag lets the picture already loaded show a second time, without a new
    // download.
    AdMobObjectSingleton::Instance().houseAdDisplayed = false;
    run();
    ASSERT_TRUE(controller.isVisible);
    enterScene("GameScene");
    run();
    EXPECT_FALSE(controller.isVisible) << "a level started beneath the panel is never covered";

    controller.destroy();
    EXPECT_EQ(controller.admobAdsObject, nullptr);
    EXPECT_EQ(GameObject::find("HouseAd"), nullptr);
}

TEST_F(AdMobObjectControllerTest, RefusesUnsafeAnswersWithALogLineNamingTheServer) {
    struct Case {
        const char* what;
        LocalHttpServer::Reply query;
        LocalHttpServer::Reply picture;
        std::string why;
        bool pictureAsked;
    };
    const std::string png = pngFile(dir, 8, 8);
    std::string bigPng = png;
    bigPng.resize(4 * 1024 * 1024 + 100);
    const LocalHttpServer::Reply goodQuery{.body = wrapped("app;1")};
    const std::vector<Case> cases = {
        {"hostile identifier", {.body = wrapped("../app;1")}, {}, "store identifier \"../app\"", false},
        {"oversized answer",
         {.body = wrapped("app;1") + std::string(2 * 1024 * 1024, '#')},
         {},
         "larger than the limit of 65536 bytes",
         false},
        {"no markers", {.body = "<html>hello</html>"}, {}, "no API_DATA_BEGIN| marker", false},
        {"non-number", {.body = wrapped("app;one")}, {}, "\"one\", which is not a whole number", false},
        {"server error", {.status = 500, .body = "oops"}, {}, "no answer (HTTP 500)", false},
        {"stalled server", {.body = wrapped("app;1"), .delay = 3000ms}, {}, "no answer", false},
        {"redirect elsewhere",
         {.status = 302, .body = "", .headers = {{"Location", "file:///etc/passwd"}}},
         {},
         "not http or https",
         false},
        {"oversized picture",
         goodQuery,
         {.contentType = "image/png", .body = bigPng},
         "larger than the limit of 4194304 bytes",
         true},
        {"not a PNG",
         goodQuery,
         {.contentType = "image/png", .body = "\xff\xd8\xff\xe0 JFIF"},
         "not a PNG",
         true},
        {"broken PNG", goodQuery, {.contentType = "image/png", .body = png.substr(0, 40)}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer caseServer;
        caseServer.route(QUERY_PAGE, c.query);
        caseServer.route(LANDSCAPE + "app.png", c.picture);
        settings.APIUrl = caseServer.url(QUERY_PAGE) + "?";
        AdMobObjectSingleton::restoreDefaults();
        const std::size_t linesBefore = log.lines().size();
        AdMobObjectController& controller = create();
        auto refusal = [&]() -> std::string {
            for (std::size_t i = linesBefore; i < log.lines().size(); ++i)
                if (log.lines()[i].starts_with("house ads: ")) return log.lines()[i];
            return "";
        };
        ASSERT_TRUE(runUntil([&] { return !refusal().empty(); }));
        const std::string server = c.pictureAsked ? caseServer.url(LANDSCAPE + "app.png") : settings.APIUrl;
        EXPECT_THAT(refusal(), HasSubstr("\"" + server));
        EXPECT_THAT(refusal(), HasSubstr(c.why));
        EXPECT_THAT(refusal(), HasSubstr("no house ad in this run"));
        run(QUERY_DELAY_FRAMES);
        EXPECT_EQ(log.lines().size(), linesBefore + 1) << "one line per failure";
        EXPECT_EQ(controller.picture(), nullptr);
        EXPECT_FALSE(controller.isVisible);
        EXPECT_EQ(caseServer.requests().size(), c.pictureAsked ? 2u : 1u);
        destroyImmediate(controller.gameObject().parent());
    }
}

// Nothing listens on the chosen port, so the connection fails at once instead of running into a
// time limit.
TEST_F(AdMobObjectControllerTest, ARefusedConnectionEndsTheDownloadQuietly) {
    settings.APIUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + QUERY_PAGE + "?";
    AdMobObjectController& controller = create();
    ASSERT_TRUE(runUntil([&] { return logged("house ads: \"" + settings.APIUrl); }));
    EXPECT_EQ(controller.picture(), nullptr);
}

TEST_F(AdMobObjectControllerTest, AStalledServerDoesNotHoldTheGameUp) {
    server.route(QUERY_PAGE, {.body = wrapped("app;1"), .delay = 3000ms});
    AdMobObjectController& controller = create();
    // The frames are counted only after the query has reached the server. Its answer is held for 3
    // s and the client gives up after 1 s, so none arrives, however long the 600 frames take.
    ASSERT_TRUE(runUntil([&] { return !server.requests().empty(); }));
    const auto framesBefore = engine.time().frameCount;
    run(600);
    EXPECT_EQ(engine.time().frameCount, framesBefore + 600);
    EXPECT_EQ(controller.picture(), nullptr);
    EXPECT_TRUE(controller.storeAppID.empty());
}

// The route exists, so it is the empty address alone that prevents the query. The request flag
// stays clear, and the back key has nothing to close.
TEST_F(AdMobObjectControllerTest, WithoutAServerNothingIsAsked) {
    settings.APIUrl.clear();
    server.route(QUERY_PAGE, {.body = wrapped("app;1")});
    AdMobObjectController& controller = create();
    run(QUERY_DELAY_FRAMES * 2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(AdMobObjectSingleton::Instance().requested);
    input.pressBackKey();
    run(2);
    EXPECT_FALSE(controller.isVisible);
}

} // namespace
