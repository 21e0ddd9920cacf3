#include "platform/ads/LocalAdvertising.hpp"

#include "platform/core/Engine.hpp"
#include "platform/ads/LocalAdOverlay.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>

LocalAdvertising::~LocalAdvertising() {
    if (m_screen) m_screen->release();
}

LocalAdvertising::Overlay LocalAdvertising::overlay() const {
    Overlay overlay;
    if (!m_shown) return overlay;
    overlay.kind = isVideo(*m_shown) ? Overlay::Kind::Countdown : Overlay::Kind::Card;
    overlay.ad = m_shown->kind();
    overlay.unitId = m_shown->unitId();
    overlay.shownFor = m_shownFor;
    overlay.closeActive = overlay.kind == Overlay::Kind::Card && m_shownFor >= m_settings.closeAfter;
    if (overlay.kind == Overlay::Kind::Card)
        overlay.closesIn = std::max(0.0f, m_settings.closeAfter - m_shownFor);
    if (overlay.kind == Overlay::Kind::Countdown)
        overlay.secondsLeft = std::max(0.0f, m_settings.videoSeconds - m_shownFor);
    return overlay;
}

bool LocalAdvertising::pressClose() {
    if (!overlay().closeActive) return false;
    endShown(AdOutcome::Finished);
    refreshScreen();
    return true;
}

bool LocalAdvertising::pressSkip() {
    if (overlay().kind != Overlay::Kind::Countdown) return false;
    endShown(AdOutcome::Skipped);
    refreshScreen();
    return true;
}

void LocalAdvertising::advance(float realSeconds) {
    for (Loading& loading : m_loading)
        loading.remaining -= realSeconds;
    // Stable, so loads that finish in the same update are answered in request order; a remaining
    // time of exactly 0 counts as finished.
    auto done = std::stable_partition(m_loading.begin(), m_loading.end(),
                                      [](const Loading& l) { return l.remaining > 0; });
    for (auto it = done; it != m_loading.end(); ++it)
        it->slot->loadSucceeded();
    m_loading.erase(done, m_loading.end());
    if (m_shown) {
        m_shownFor += realSeconds;
        if (isVideo(*m_shown) && m_shownFor >= m_settings.videoSeconds) endShown(AdOutcome::Finished);
    }
    // Built on first need only, so that runs which never show an advertisement carry no overlay.
    if (!m_screen && Engine::exists() && (m_shown || !m_banners.empty()))
        m_screen = &LocalAdOverlay::create(*this);
    refreshScreen();
}

void LocalAdvertising::loadRequested(AdSlot& slot) {
    m_loading.push_back({&slot, m_settings.loadSeconds});
}

void LocalAdvertising::showRequested(AdSlot& slot) {
    if (slot.kind() == AdKind::Banner) {
        m_banners.push_back(&slot);
        return;
    }
    // Banners returned above, so they never block a full-screen advertisement or are blocked by
    // one.
    if (m_shown) {
        Log::debug("ads: " + slot.unitId() + " cannot show while another advertisement is on the screen");
        slot.ended(AdOutcome::Failed);
        return;
    }
    m_shown = &slot;
    m_shownFor = 0;
    slot.opened();
}

void LocalAdvertising::hideRequested(AdSlot& slot) {
    std::erase(m_banners, &slot);
}

void LocalAdvertising::slotGone(AdSlot& slot) {
    std::erase_if(m_loading, [&](const Loading& loading) { return loading.slot == &slot; });
    std::erase(m_banners, &slot);
    if (m_shown == &slot) m_shown = nullptr;
}

bool LocalAdvertising::isVideo(const AdSlot& slot) {
    return slot.kind() == AdKind::RewardedVideo || slot.kind() == AdKind::Video;
}

void LocalAdvertising::endShown(AdOutcome outcome) {
    // Cleared before the slot hears of it, so code run by `ended` finds the screen free. Callers
    // must make sure something is shown, as the pointer is not checked.
    AdSlot* shown = std::exchange(m_shown, nullptr);
    shown->ended(outcome);
}

void LocalAdvertising::refreshScreen() {
    if (m_screen) m_screen->show(overlay(), m_banners);
}
