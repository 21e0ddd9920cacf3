#include "ads/AdsController.hpp"

#include "ads/ServiceInterstitialNetwork.hpp"
#include "ads/UnitInterstitialNetwork.hpp"
#include "ads/VideoReward.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

AdsController* AdsController::s_instance = nullptr;

namespace {
constexpr int FIRST_SERVICE_SLOT = 1;
constexpr int SECOND_SERVICE_SLOT = 2;

// Looks the service up afresh on each call; the result is nullptr without an engine or an
// advertising service, so callers test it first.
Advertising* advertising() {
    return Engine::exists() ? Engine::instance().services().advertising.get() : nullptr;
}

// Keeps empty parts: "1;;3" gives three parts, and an empty text gives one empty part, so the
// count is the number of separators plus one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

/// A whole number with optional spaces around it and an optional sign.
std::optional<int> wholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    // `std::from_chars` takes a minus sign but no plus sign, so a leading "+" is stepped over
    // here: " +2 " reads as 2.
    const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
    const char* end = text.data() + last + 1;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // `ptr != end` refuses trailing text such as "2x", and `ec` refuses a text without digits or a
    // value too large for an int.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

void logOrderError(const std::string& detail) {
    Log::debug("Error parsing configuration file:\n" + detail);
}
} // namespace

AdsController::AdsController(const AdsSettings& settings)
    : displayType(settings.displayType), audienceNetworkOrder(settings.audienceNetworkOrder),
      firstServiceOrder(settings.firstServiceOrder), secondServiceOrder(settings.secondServiceOrder),
      ShowAdOnStart(settings.ShowAdOnStart), ShowAdOnGameOver(settings.ShowAdOnGameOver),
      ShowAdOnPause(settings.ShowAdOnPause), ShowAdOnLevelFinish(settings.ShowAdOnLevelFinish),
      firstServiceInterstitialID(settings.firstServiceInterstitialID_Android),
      secondServiceAppID(settings.secondServiceAppID_Android),
      secondServiceSignature(settings.secondServiceSignature_Android),
      videoGameID(settings.videoGameID_Android), rewardedVideoPlacement(settings.rewardedVideoPlacement) {}

void AdsController::start() {
    dontDestroyOnLoad(&gameObject());
    // A second controller removes its whole object and returns before it registers itself or
    // creates adapters, so the first one stays in charge.
    if (s_instance && s_instance != this) {
        destroy(&gameObject());
        return;
    }
    s_instance = this;
    GameManager::Instance().adsController = this;
    createNetworks();
    if (Advertising* ads = advertising()) ads->videoService().start(videoGameID, {rewardedVideoPlacement});
    // With the default orders this passes "1;2;3", one position per slot in the order audience
    // network, first service, second service.
    parseStringAndSortNetworks(std::to_string(audienceNetworkOrder) + ";" +
                               std::to_string(firstServiceOrder) + ";" + std::to_string(secondServiceOrder));
}

void AdsController::onDestroy() {
    // A duplicate that removed itself in `start` also ends here; it must not clear the live
    // controller's registration.
    if (s_instance != this) return;
    for (adNetwork* network : networks)
        if (network) network->destroyAd();
    s_instance = nullptr;
    if (GameManager::Instance().adsController == this) GameManager::Instance().adsController = nullptr;
}

void AdsController::createNetworks() {
    networks.assign(NetworksCount, nullptr);
    networksInit.clear();
    // `resize` after `clear` leaves every slot a null adapter, and slots that get no adapter below
    // stay that way.
    networksInit.resize(NetworksCount);
    // Slot 0 is the audience network, for which the game has no adapter.
    if (NetworksCount > SECOND_SERVICE_SLOT) {
        networksInit[FIRST_SERVICE_SLOT] =
            std::make_unique<UnitInterstitialNetwork>(*this, firstServiceInterstitialID);
        networksInit[SECOND_SERVICE_SLOT] =
            std::make_unique<ServiceInterstitialNetwork>(*this, secondServiceAppID, secondServiceSignature);
    }
    for (int slot = 0; slot < NetworksCount; ++slot) {
        if (!networksInit[slot]) continue;
        networksInit[slot]->init();
        networks[slot] = networksInit[slot].get();
    }
}

// Part i of the text is the display position of slot i. For "0;1;2", slot 0 is switched off and
// puts nullptr in the last position, slot 1 goes to index 0 and slot 2 to index 1, which leaves
// two active networks.
void AdsController::parseStringAndSortNetworks(const std::string& sequence) {
    std::string lower = sequence;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::vector<std::string> parts = split(lower, ';');
    // Before `createNetworks` has run, `networksInit` is empty and the call changes nothing. The
    // size test also keeps the indexing below within both lists.
    if (static_cast<int>(parts.size()) != NetworksCount ||
        static_cast<int>(networksInit.size()) != NetworksCount)
        return;
    // Worked out on a copy: an order with a fault leaves the slots as they were.
    std::vector<adNetwork*> ordered = networks;
    int active = activeNetworks;
    // Switched-off slots fill the row from the back, so the active positions stay at the front,
    // where the index arithmetic modulo `activeNetworks` looks for them.
    int emptied = 0;
    for (int i = 0; i < NetworksCount; ++i) {
        const std::optional<int> position = wholeNumber(parts[i]);
        if (!position) {
            logOrderError("\"" + parts[i] + "\" in the network order \"" + sequence +
                          "\" is not a whole number");
            return;
        }
        if (*position > NetworksCount) {
            logOrderError("position " + parts[i] + " in the network order \"" + sequence +
                          "\" is beyond the " + std::to_string(NetworksCount) + " network slots");
            return;
        }
        if (*position >= 1) {
            // Positions count from 1, indices from 0. When two slots name the same position, the
            // later slot takes it, and a position that no slot names keeps its earlier entry. One
            // adapter can therefore stand in the row twice.
            ordered[*position - 1] = networksInit[i].get();
        } else if (emptied < NetworksCount) {
            ordered[NetworksCount - 1 - emptied++] = nullptr;
            --active;
        }
    }
    networks = std::move(ordered);
    activeNetworks = active;
}

bool AdsController::momentSwitchedOn(Enums::AdLocation location) const {
    switch (location) {
    case Enums::AdLocation::GameStart:
        return ShowAdOnStart;
    case Enums::AdLocation::GameOver:
        return ShowAdOnGameOver;
    case Enums::AdLocation::LevelComplete:
        return ShowAdOnLevelFinish;
    case Enums::AdLocation::Pause:
        return ShowAdOnPause;
    }
    // A location without a case above has no switch, so its request goes through.
    return true;
}

void AdsController::loadAd(Enums::AdLocation location) {
    // Leaving at zero active networks also protects the modulo below from a division by zero.
    if (!momentSwitchedOn(location) || activeNetworks <= 0 || networks.empty()) return;
    // The starting position counts as the first attempt, so `loadNextNetwork` may move on at most
    // `activeNetworks` - 1 times.
    displayAttempts = 1;
    m_tried.clear();
    // `FALLBACK` starts each request at the first position; `SEQUENCE` goes on from where the
    // index was left.
    if (displayType == DisplayType::FALLBACK) currentAdIndex = 0;
    // Sorting can lower `activeNetworks` while the index keeps its value, so it is brought back
    // into range before use.
    currentAdIndex %= activeNetworks;
    ++displayCount;
    tryCurrentNetwork();
}

void AdsController::tryCurrentNetwork() {
    adNetwork* network = networks[currentAdIndex];
    // An empty position, or an adapter that already failed this request, passes it on.
    if (!network || std::find(m_tried.begin(), m_tried.end(), network) != m_tried.end()) {
        loadNextNetwork();
        return;
    }
    m_tried.push_back(network);
    network->loadAd();
}

// With the default order and a start at index 0, the empty audience slot passes the request to
// index 1 as attempt 2. If that network has nothing to show, index 2 is attempt 3, and a further
// failure ends the request.
void AdsController::loadNextNetwork() {
    if (displayAttempts >= activeNetworks || networks.empty()) return;
    ++displayAttempts;
    currentAdIndex = (currentAdIndex + 1) % activeNetworks;
    tryCurrentNetwork();
}

// The unit adapter calls this right after showing, the service adapter when its interstitial
// closes. With three active networks the index goes 0, 1, 2 and back to 0.
void AdsController::advanceAdIndex() {
    if (activeNetworks > 0) currentAdIndex = (currentAdIndex + 1) % activeNetworks;
}

void AdsController::ShowVideoAd() {
    Advertising* ads = advertising();
    if (!ads || !ads->videoService().isReady(rewardedVideoPlacement)) return;
    // The callback captures nothing, so it does not depend on this controller still existing when
    // the video ends.
    ads->videoService().show(rewardedVideoPlacement, [](AdOutcome outcome) {
        switch (outcome) {
        case AdOutcome::Finished:
            VideoReward::pay();
            Log::debug("Video completed. User rewarded " +
                       std::to_string(StaticStrings::StorePriceCoinsRewardForWatchVideo) + " credits.");
            break;
        case AdOutcome::Skipped:
            Log::debug("Video was skipped.");
            break;
        case AdOutcome::Failed:
            Log::debug("Video failed to show.");
            break;
        }
    });
}
