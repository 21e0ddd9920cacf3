#pragma once

#include "ads/AdsSettings.hpp"
#include "ads/adNetwork.hpp"
#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"

#include <memory>
#include <string>
#include <vector>

/// The mediation controller, kept across scene loads: it sets the interstitial networks up in the
/// configured order, serves an interstitial request per game moment by that order, and shows the
/// store's rewarded video. Registered in the game state as `adsController`.
class AdsController : public Behaviour {
public:
    using DisplayType = AdsSettings::DisplayType;

    /// Takes the configured order, moments, identifiers and display type.
    explicit AdsController(const AdsSettings& settings = AdsSettings::current());

    /// The live controller, or nullptr.
    static AdsController* Instance() { return s_instance; }

    /// The store's rewarded video: shown when one is ready; a video watched to the end pays the reward.
    void ShowVideoAd();
    /// An interstitial request for a game moment whose switch is on.
    void loadAd(Enums::AdLocation location);
    /// Orders the network slots by a text of one display position per slot, separated by ";".
    void parseStringAndSortNetworks(const std::string& sequence);

    /// The running request moves on to the next network it has not tried; it ends quietly once every
    /// active position has been tried.
    void loadNextNetwork();
    /// The next request (in `SEQUENCE`) starts at the next position.
    void advanceAdIndex();

    DisplayType displayType;
    int audienceNetworkOrder;
    int firstServiceOrder;
    int secondServiceOrder;
    bool ShowAdOnStart;
    bool ShowAdOnGameOver;
    bool ShowAdOnPause;
    bool ShowAdOnLevelFinish;
    int NetworksCount = 3;

    std::string firstServiceInterstitialID;
    std::string secondServiceAppID;
    std::string secondServiceSignature;
    std::string videoGameID;
    std::string rewardedVideoPlacement;

    int activeNetworks = 3;
    /// The slots in display order (not owned; empty slots are nullptr).
    std::vector<adNetwork*> networks;
    /// The adapters in slot order, as created.
    std::vector<std::unique_ptr<adNetwork>> networksInit;
    int currentAdIndex = 0;
    /// Display positions visited by the running request.
    int displayAttempts = 0;
    int displayCount = 1;

protected:
    void start() override;
    void onDestroy() override;

private:
    bool momentSwitchedOn(Enums::AdLocation location) const;
    void createNetworks();
    void tryCurrentNetwork();

    static AdsController* s_instance;
    /// Adapters asked during the running request: each at most once.
    std::vector<const adNetwork*> m_tried;
};
