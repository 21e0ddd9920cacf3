#pragma once

class AdsController;

/// The adapter of one interstitial service in the mediation controller's network order.
class adNetwork {
public:
    explicit adNetwork(AdsController& controller) : m_controller(controller) {}
    virtual ~adNetwork() = default;
    adNetwork(const adNetwork&) = delete;
    adNetwork& operator=(const adNetwork&) = delete;

    /// Sets the service up and asks for a first advertisement.
    virtual void init() = 0;
    /// Shows an interstitial now, or hands the request on with `loadNextNetwork`.
    virtual void loadAd() = 0;
    virtual void destroyAd() = 0;

    /// Passes the running request to the next network in display order.
    void loadNextNetwork();

protected:
    AdsController& m_controller;
};
