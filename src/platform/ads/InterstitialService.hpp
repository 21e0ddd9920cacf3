#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdSlot.hpp"

#include <string>

/// The second interstitial service: started once with an application identifier and signature, it
/// keeps an interstitial ready by itself (loading again after each one closes) and shows it at a
/// named location. A failed background load is not reported; the next show fails and loads again.
/// One per `Advertising`.
class InterstitialService {
public:
    /// The location the game shows its interstitials at.
    static constexpr const char* DEFAULT_LOCATION = "Default";

    explicit InterstitialService(Advertising& advertising);

    /// Starts the service; `initialised` follows (false when an identifier is empty).
    void start(const std::string& applicationId, const std::string& signature);
    bool started() const { return m_started; }
    /// True when an interstitial is ready to show.
    bool hasInterstitial() const { return m_slot.state() == AdSlot::State::Loaded; }
    /// Shows the ready interstitial at `location`; without one, `failedToLoad` follows.
    void showInterstitial(const std::string& location = DEFAULT_LOCATION);

    AdEvent<bool> initialised;
    AdEvent<const std::string&, const std::string&> failedToLoad; ///< location, error
    AdEvent<const std::string&> closed;                           ///< location

private:
    AdSlot m_slot;
    bool m_started = false;
    std::string m_location = DEFAULT_LOCATION;
};
