#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdSlot.hpp"

#include <string>

/// A full-screen advertisement unit of the first advertising service: load it with a request, show
/// it once loaded; after it closes it is empty and must be loaded again. Made by
/// `Advertising::createInterstitial`; destroying it drops it from the service.
class InterstitialAd {
public:
    InterstitialAd(Advertising& advertising, std::string unitId);

    /// Asks for an advertisement; `loaded` or `failedToLoad` follows. Ignored while loading or loaded.
    void load(const AdRequest& request);
    bool isLoaded() const { return m_slot.state() == AdSlot::State::Loaded; }
    /// Shows the loaded advertisement; does nothing when none is loaded.
    void show();
    const std::string& unitId() const { return m_slot.unitId(); }

    AdEvent<> loaded;
    AdEvent<const std::string&> failedToLoad; ///< with the service's message
    AdEvent<> opened;
    AdEvent<> closed;

private:
    AdSlot m_slot;
};
