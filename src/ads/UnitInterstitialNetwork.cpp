/*
 * Adapts a single interstitial unit to the controller's network interface, reloading it after each
 * close so that the next request can find it ready.
 */
#include "ads/UnitInterstitialNetwork.hpp"

#include "ads/AdsController.hpp"
#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

void UnitInterstitialNetwork::init() {
    Advertising* ads = Engine::exists() ? Engine::instance().services().advertising.get() : nullptr;
    if (!ads) return;
    interstitial = ads->createInterstitial(m_unitId);
    interstitial->failedToLoad.subscribe([](const std::string& message) {
        Log::debug("AdsController: interstitial failed to load: " + message);
    });
    interstitial->closed.subscribe([this] { interstitial->load({}); });
    interstitial->load({});
}

void UnitInterstitialNetwork::loadAd() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        // Advanced as soon as the unit is shown, so in `SEQUENCE` the next request starts with the
        // following network.
        m_controller.advanceAdIndex();
        return;
    }
    // This load serves a later request; the current one does not wait for it and moves on.
    if (interstitial) interstitial->load({});
    loadNextNetwork();
}

void UnitInterstitialNetwork::destroyAd() {
    // Without a unit, a later `loadAd` passes its request straight on.
    interstitial.reset();
}
