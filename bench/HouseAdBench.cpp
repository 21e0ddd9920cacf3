#include "support/HeadlessGame.hpp"
#include "support/LocalHttpServer.hpp"

#include "ads/AdMobObjectController.hpp"
#include "ads/AdMobObjectSingleton.hpp"
#include "ads/AdsSettings.hpp"
#include "config/StaticStrings.hpp"
#include "scenes/MenuScene.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/prefs/Preferences.hpp"
#include "platform/render/Image.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

/// The largest picture the panel takes, with enough detail that it does not shrink to nothing.
std::string largestPicture() {
    constexpr int SIDE = 2048;
    Image image(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x * 3 + y),
                            static_cast<std::uint8_t>((x / 16 + y / 16) * 40), 255});
    const auto path = std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-house-ad.png";
    std::string error;
    image.savePng(path.string(), error);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The menu with a house-ad server on 127.0.0.1 that serves a 2048 × 2048 picture: every frame's
/// wall time from the menu's start until the panel has been drawn, the download and the decoding
/// included.
void BM_HouseAdDownloadFrames(benchmark::State& state) {
    Log::setQuiet(true);
    const std::string picture = largestPicture();
    double worst = 0;
    double frames = 0;
    for (auto _ : state) {
        testsupport::LocalHttpServer server;
        server.route("/Vantoria/default.php", {.body = "API_DATA_BEGIN|app;1|API_DATA_END\n"});
        server.route("/Vantoria/Android_PNG/Landscape/app.png",
                     {.contentType = "image/png", .body = picture});
        AdsSettings::current().APIUrl = server.url("/Vantoria/default.php") + "?";
        AdMobObjectSingleton::restoreDefaults();
        HeadlessGame game(1, "bench-house-ad.db", HeadlessGame::Steering::Nobody);
        game.engine().services().preferences->setInt(StaticStrings::PrefsCookiesDialogDisplayed, 1);
        game.engine().scenes().loadScene(MenuScene::NAME);
        game.engine().runFrame(0);
        const auto* houseAds = GameObject::find("HouseAdsController")->getComponent<AdMobObjectController>();
        const auto until = HeadlessGame::Clock::now() + std::chrono::seconds(20);
        // Two frames past the panel's showing: the first draws the picture, the texture made then.
        for (int after = 0; after < 2 && HeadlessGame::Clock::now() < until;) {
            const auto start = HeadlessGame::Clock::now();
            game.engine().runFrame(HeadlessGame::FRAME_SECONDS);
            worst = std::max(worst, HeadlessGame::secondsSince(start));
            ++frames;
            if (houseAds->isVisible) ++after;
        }
        if (!houseAds->isVisible) state.SkipWithError("the house ad never showed");
        AdsSettings::current() = AdsSettings();
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["picture_KiB"] = static_cast<double>(picture.size()) / 1024;
    state.counters["peak_MiB"] = HeadlessGame::peakMemoryMiB();
}
BENCHMARK(BM_HouseAdDownloadFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
