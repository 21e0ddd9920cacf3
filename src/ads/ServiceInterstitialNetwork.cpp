/*
 * Adapts a service that manages its own interstitial to the controller's network interface. `init`
 * subscribes to the service's events and starts it, `loadAd` asks it to show, and what happens
 * afterwards comes back through the events.
 */
#include "ads/ServiceInterstitialNetwork.hpp"

#include "ads/AdsController.hpp"
#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

ServiceInterstitialNetwork::~ServiceInterstitialNetwork() {
    // The service belongs to the advertising, which may have gone first.
    if (!m_service || !Engine::exists() || Engine::instance().services().advertising.get() != m_ads) return;
    // The failure and close handlers capture `this`, so they must be gone before the adapter is.
    // `destroyAd` does nothing, which leaves that to the destructor.
    m_service->initialised.unsubscribe(m_subscriptions[0]);
    m_service->failedToLoad.unsubscribe(m_subscriptions[1]);
    m_service->closed.unsubscribe(m_subscriptions[2]);
}

void ServiceInterstitialNetwork::init() {
    Advertising* ads = Engine::exists() ? Engine::instance().services().advertising.get() : nullptr;
    if (!ads) return;
    m_ads = ads;
    m_service = &ads->interstitialService();
    m_subscriptions[0] = m_service->initialised.subscribe([](bool ok) {
        Log::debug(std::string("AdsController: interstitial service ") + (ok ? "started" : "did not start"));
    });
    // A failure reported by event passes the request on, just as `loadAd` does when there is no
    // service.
    m_subscriptions[1] =
        m_service->failedToLoad.subscribe([this](const std::string& location, const std::string& error) {
            Log::debug("AdsController: interstitial failed to load: " + error + " at " + location);
            loadNextNetwork();
        });
    m_subscriptions[2] =
        m_service->closed.subscribe([this](const std::string&) { m_controller.advanceAdIndex(); });
    // Started after the subscriptions, so that an event raised during the start finds its handler.
    m_service->start(m_appId, m_signature);
}

void ServiceInterstitialNetwork::loadAd() {
    if (m_service) {
        // The index is not advanced here; that waits for the `closed` event.
        m_service->showInterstitial();
        return;
    }
    loadNextNetwork();
}
