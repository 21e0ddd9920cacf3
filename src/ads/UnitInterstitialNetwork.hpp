#pragma once

#include "ads/adNetwork.hpp"
#include "platform/ads/InterstitialAd.hpp"

#include <memory>
#include <string>

/// The first service's adapter: an interstitial unit that is loaded again after every close.
class UnitInterstitialNetwork final : public adNetwork {
public:
    UnitInterstitialNetwork(AdsController& controller, std::string unitId)
        : adNetwork(controller), m_unitId(std::move(unitId)) {}

    void init() override;
    void loadAd() override;
    void destroyAd() override;

    /// The unit; nullptr before `init` or without an advertising service.
    const InterstitialAd* unit() const { return interstitial.get(); }

private:
    std::string m_unitId;
    std::unique_ptr<InterstitialAd> interstitial;
};
