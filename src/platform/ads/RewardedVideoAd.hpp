#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdSlot.hpp"

#include <string>

/// What a rewarded video pays, as the advertising service states it.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// The rewarded-video unit of the first advertising service (one per `Advertising`): load it with a
/// request and a unit identifier, show it once loaded. A video watched to the end sends `rewarded`
/// and then `closed`; a skipped or failed one only `closed`. It must be loaded again after each show.
class RewardedVideoAd {
public:
    explicit RewardedVideoAd(Advertising& advertising);

    /// Asks for a video of unit `unitId`; `loaded` or `failedToLoad` follows.
    void load(const AdRequest& request, const std::string& unitId);
    bool isLoaded() const { return m_slot.state() == AdSlot::State::Loaded; }
    /// Shows the loaded video; does nothing when none is loaded.
    void show();

    AdEvent<> loaded;
    AdEvent<const std::string&> failedToLoad;
    AdEvent<> opened;
    AdEvent<const AdReward&> rewarded;
    AdEvent<> closed;

private:
    AdSlot m_slot;
};
