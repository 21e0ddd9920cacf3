/*
 * Remembers whether the banner is wanted separately from the slot's state, so show or hide called
 * before loading finishes still decides what happens then.
 */
#include "platform/ads/BannerAd.hpp"

BannerAd::BannerAd(Advertising& advertising, std::string unitId, BannerPosition position)
    : m_slot(advertising, AdKind::Banner, std::move(unitId)) {
    m_slot.setPosition(position);
    m_slot.onLoaded = [this] {
        // Showing comes first, so handlers of loaded already find the banner visible.
        if (m_wanted) m_slot.show();
        loaded.emit();
    };
    m_slot.onLoadFailed = [this](const std::string& message) { failedToLoad.emit(message); };
}

void BannerAd::load(const AdRequest&) {
    m_slot.load();
}

void BannerAd::show() {
    m_wanted = true;
    m_slot.show();
}

void BannerAd::hide() {
    m_wanted = false;
    m_slot.hide();
}
