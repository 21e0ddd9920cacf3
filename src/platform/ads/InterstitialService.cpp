/*
 * Keeps one slot filled and reports on it through events. Direct results of start and of a failed
 * show are queued on the slot, so they arrive after the call has returned.
 */
#include "platform/ads/InterstitialService.hpp"

InterstitialService::InterstitialService(Advertising& advertising)
    : m_slot(advertising, AdKind::ServiceInterstitial, DEFAULT_LOCATION) {
    m_slot.onEnded = [this](AdOutcome) {
        closed.emit(m_location);
        // The slot is already empty here, so this takes effect unless a handler has started a
        // load.
        m_slot.load();
    };
}

void InterstitialService::start(const std::string& applicationId, const std::string& signature) {
    bool valid = !applicationId.empty() && !signature.empty();
    m_slot.later([this, valid] { initialised.emit(valid); });
    // A repeated valid start still reports success but loads nothing.
    if (!valid || m_started) return;
    m_started = true;
    m_slot.load();
}

void InterstitialService::showInterstitial(const std::string& location) {
    m_location = location;
    if (m_slot.show()) return;
    std::string error = m_started ? "no interstitial ready" : "the service was not started";
    m_slot.later([this, location, error] { failedToLoad.emit(location, error); });
    // Recovers from a failed background load; ignored while one is still running.
    if (m_started) m_slot.load();
}
