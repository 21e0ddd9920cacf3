#pragma once

#include "ads/adNetwork.hpp"

#include <cstdint>
#include <string>

class Advertising;
class InterstitialService;

/// The second service's adapter: a service started with an application identifier and signature
/// that keeps an interstitial ready by itself.
class ServiceInterstitialNetwork final : public adNetwork {
public:
    ServiceInterstitialNetwork(AdsController& controller, std::string appId, std::string signature)
        : adNetwork(controller), m_appId(std::move(appId)), m_signature(std::move(signature)) {}
    ~ServiceInterstitialNetwork() override;

    void init() override;
    void loadAd() override;
    void destroyAd() override {}

private:
    std::string m_appId;
    std::string m_signature;
    Advertising* m_ads = nullptr;
    InterstitialService* m_service = nullptr;
    std::uint64_t m_subscriptions[3] = {};
};
