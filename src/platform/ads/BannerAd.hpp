#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdSlot.hpp"

#include <string>

/// A banner of the first advertising service, as wide as the screen. It appears by itself once
/// loaded unless hidden; `show` and `hide` switch it on and off. Made by `Advertising::createBanner`.
class BannerAd {
public:
    BannerAd(Advertising& advertising, std::string unitId, BannerPosition position);

    /// Asks for a banner; `loaded` or `failedToLoad` follows. A banner is loaded once.
    void load(const AdRequest& request);
    void show();
    void hide();
    /// True while the banner is on the screen.
    bool isVisible() const { return m_slot.state() == AdSlot::State::Showing; }
    BannerPosition position() const { return m_slot.position(); }
    const std::string& unitId() const { return m_slot.unitId(); }

    AdEvent<> loaded;
    AdEvent<const std::string&> failedToLoad;

private:
    AdSlot m_slot;
    bool m_wanted = true;
};
