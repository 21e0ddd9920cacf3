/*
 * Turns the hooks of a slot into public events and passes requests on to it, leaving the slot's
 * state to decide whether they count.
 */
#include "platform/ads/InterstitialAd.hpp"

InterstitialAd::InterstitialAd(Advertising& advertising, std::string unitId)
    : m_slot(advertising, AdKind::Interstitial, std::move(unitId)) {
    m_slot.onLoaded = [this] { loaded.emit(); };
    m_slot.onLoadFailed = [this](const std::string& message) { failedToLoad.emit(message); };
    m_slot.onOpened = [this] { opened.emit(); };
    // The outcome is dropped, so closed also follows a failed showing.
    m_slot.onEnded = [this](AdOutcome) { closed.emit(); };
}

void InterstitialAd::load(const AdRequest&) {
    m_slot.load();
}

void InterstitialAd::show() {
    m_slot.show();
}
